#pragma once
// The documentation check: reads Markdown files and finds their relative links, and the links that
// lead nowhere. A link is an inline link or image, [text](target) or ![alt](target), or a reference
// definition, [name]: target. Links inside fenced code blocks and inline code spans are text, not
// links. A target with a scheme (https:, mailto:) or one that is only an anchor (#part) is not
// relative; a relative target is resolved against the folder of the file that holds it, without its
// anchor or query, and must name an existing file or folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace docs {

struct Link {
  int line = 0;        // 1-based
  std::string target;  // as written, anchor included
};

struct BrokenLink {
  std::string file;  // relative to the root
  int line = 0;
  std::string target;
  std::string message;  // "<file>:<line>: <target> leads to no file"
};

// The relative links of a Markdown text, in the order they appear.
std::vector<Link> RelativeLinks(std::string_view markdown);

// Every relative link of the files (paths relative to root) that leads to no file or folder. An
// unreadable file is reported as one broken link at line 0.
std::vector<BrokenLink> CheckLinks(const std::filesystem::path& root, const std::vector<std::string>& files);

// The lines of the first fenced code block after the heading line `heading` ("## Two commands");
// empty when there is no such heading or block.
std::vector<std::string> CodeBlockAfter(std::string_view markdown, std::string_view heading);

}  // namespace docs
