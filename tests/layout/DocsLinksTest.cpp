// The documentation check: the link reader finds exactly the relative links of a text and the
// checker every link of a planted tree that leads nowhere; and the tree itself gives every folder
// of src/ its page, in the build order, runs the README's two commands from files that exist, and
// links only to files that exist.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layout/DocsCheck.h"
#include "layout/FolderCheck.h"
#include "platform/io/TempDir.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
  return fs::path(testing_support::SourceDir());
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Targets(const std::vector<docs::Link>& links) {
  std::vector<std::string> out;
  for (const auto& l : links) out.push_back(l.target);
  return out;
}

// README.md and every docs/*.md, relative to the root, sorted.
std::vector<std::string> DocFiles(const fs::path& root) {
  std::vector<std::string> out{"README.md"};
  for (const auto& e : fs::directory_iterator(root / "docs"))
    if (e.is_regular_file() && e.path().extension() == ".md") out.push_back("docs/" + e.path().filename().string());
  std::sort(out.begin() + 1, out.end());
  return out;
}

TEST(DocsLinks, FindsTheRelativeLinksOutsideCode) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      {"inline links and images", "See [net](docs/net.md) and ![map](img/map.png).", {"docs/net.md", "img/map.png"}},
      {"a title and an anchor", "[a](a.md \"A page\") [b](b.md#part)", {"a.md", "b.md#part"}},
      {"several on one line, one with brackets in its text", "[x [y]](x.md), [z](../z.md)", {"x.md", "../z.md"}},
      {"a reference definition", "[ref]: docs/ref.md\n[other]: <docs/other page.md>", {"docs/ref.md", "docs/other page.md"}},
      {"schemes and anchors are not relative", "[w](https://example.org/a.md) [m](mailto:a@b) [h](#heading)", {}},
      {"inline code is text", "`[no](code.md)` and ``[no](x.md) ` ``, then [yes](y.md)", {"y.md"}},
      {"fenced blocks are text", "```\n[no](a.md)\n~~~\n[still no](b.md)\n```\n[yes](c.md)\n~~~md\n[no](d.md)\n~~~",
       {"c.md"}},
      {"a space between is no link", "[not a link] (x.md)", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Targets(docs::RelativeLinks(c.text)), c.targets);
  }
  // Line numbers count from 1, fence lines included.
  const auto links = docs::RelativeLinks("# Title\n\n```\ncode\n```\ntext [a](a.md)\r\n[b](b.md)\n");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].line, 6);
  EXPECT_EQ(links[1].line, 7);
}

TEST(DocsLinks, ReportsEveryBrokenLinkOfAPlantedTree) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path root = fs::path(dir.path()) / "tree";  // so that "../../" leaves the tree for nothing
  Write(root / "README.md",
        "# Planted\n[good](docs/a.md) [folder](docs/) [anchor](docs/a.md#part)\n"
        "[missing](docs/missing.md)\n[outside the docs](tools.md)\n");
  Write(root / "docs/a.md", "[back](../README.md) [sibling](b.md)\n\n[up too far](../../README.md#x)\n");
  Write(root / "docs/b.md", "[self](b.md) [case matters](A.md)\n");
  const auto broken = docs::CheckLinks(root, {"README.md", "docs/a.md", "docs/b.md", "docs/unreadable.md"});
  std::set<std::tuple<std::string, int, std::string>> found;
  for (const auto& b : broken) found.emplace(b.file, b.line, b.target);
  const std::set<std::tuple<std::string, int, std::string>> expected = {
      {"README.md", 3, "docs/missing.md"}, {"README.md", 4, "tools.md"},
      {"docs/a.md", 3, "../../README.md#x"}, {"docs/b.md", 1, "A.md"},
      {"docs/unreadable.md", 0, ""},
  };
  EXPECT_EQ(found, expected);
  for (const auto& b : broken) {
    if (b.file == "README.md" && b.line == 3) { EXPECT_EQ(b.message, "README.md:3: docs/missing.md leads to no file"); }
  }
}

TEST(DocsLinks, FindsTheCodeBlockOfASection) {
  const std::string text = "# T\n## One\ntext\n```sh\na b\nc\n```\n## Two\nno block\n## Three\n```\nx\n```\n";
  EXPECT_EQ(docs::CodeBlockAfter(text, "## One"), (std::vector<std::string>{"a b", "c"}));
  EXPECT_TRUE(docs::CodeBlockAfter(text, "## Two").empty());
  EXPECT_TRUE(docs::CodeBlockAfter(text, "## Four").empty());
}

// Every folder of src/ has its page docs/<folder>.md, and the README links them in the build order.
TEST(DocsLinks, EveryFolderOfSrcHasItsPageInTheBuildOrder) {
  const fs::path root = SourceDir();
  const auto layout = folders::ReadLayout(root);
  for (const auto& e : layout.errors) ADD_FAILURE() << e;
  // The top folders of src/ in build order; a folder that holds no library of its own, only
  // subfolders (src/meta), at the place of its first subfolder.
  std::set<std::string> built;
  for (const auto& f : layout.order)
    if (f.rfind("src/", 0) == 0 && f.find('/', 4) == std::string::npos) built.insert(f.substr(4));
  std::vector<std::string> ordered;
  for (const auto& f : layout.order) {
    if (f.rfind("src/", 0) != 0) continue;
    const size_t slash = f.find('/', 4);
    const std::string top = f.substr(4, slash == std::string::npos ? std::string::npos : slash - 4);
    if (slash != std::string::npos && built.count(top)) continue;
    if (std::find(ordered.begin(), ordered.end(), top) == ordered.end()) ordered.push_back(top);
  }
  std::set<std::string> onDisk;
  for (const auto& e : fs::directory_iterator(root / "src"))
    if (e.is_directory()) onDisk.insert(e.path().filename().string());
  EXPECT_EQ(std::set<std::string>(ordered.begin(), ordered.end()), onDisk) << "a folder of src/ is not built";
  ASSERT_GT(ordered.size(), 5u);
  for (const auto& folder : onDisk)
    EXPECT_TRUE(fs::is_regular_file(root / "docs" / (folder + ".md"))) << "src/" << folder << " has no docs/" << folder << ".md";

  // The README's links to the folder pages, in the order it gives them.
  std::vector<std::string> linked;
  for (const auto& link : docs::RelativeLinks(Read(root / "README.md"))) {
    const std::string& t = link.target;
    if (t.rfind("docs/", 0) != 0 || t.size() < 8 || t.substr(t.size() - 3) != ".md") continue;
    const std::string name = t.substr(5, t.size() - 8);
    if (onDisk.count(name) && std::find(linked.begin(), linked.end(), name) == linked.end()) linked.push_back(name);
  }
  EXPECT_EQ(linked, ordered) << "the README lists the folder pages in another order, or misses one";
}

// The two commands of the README name programs that exist and may be run.
TEST(DocsLinks, TheReadmesTwoCommandsExist) {
  const fs::path root = SourceDir();
  const auto block = docs::CodeBlockAfter(Read(root / "README.md"), "## Two commands");
  std::vector<std::string> commands;
  for (const auto& line : block) {
    std::istringstream words(line);
    std::string first;
    if (words >> first && first[0] != '#') commands.push_back(first);
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"scripts/run", "scripts/test"}));
  for (const auto& c : commands) {
    struct stat st {};
    ASSERT_EQ(::stat((root / c).c_str(), &st), 0) << c << " does not exist";
    EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR)) << c << " is not an executable file";
  }
}

// Every relative link of README.md and docs/*.md leads to a file or folder of the tree.
TEST(DocsLinks, EveryRelativeLinkLeadsToAFile) {
  const fs::path root = SourceDir();
  const auto files = DocFiles(root);
  ASSERT_GT(files.size(), 1u);
  for (const auto& b : docs::CheckLinks(root, files)) ADD_FAILURE() << b.message;
  // The README reaches every page of docs/.
  std::set<std::string> fromReadme;
  for (const auto& link : docs::RelativeLinks(Read(root / "README.md")))
    fromReadme.insert(link.target.substr(0, link.target.find('#')));
  for (size_t i = 1; i < files.size(); ++i)
    EXPECT_TRUE(fromReadme.count(files[i])) << "the README does not link " << files[i];
}

}  // namespace
