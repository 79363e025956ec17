// nimbly-pack: builds the client's data files from readable sources.
//   nimbly-pack bundles <source folder> <output folder> [--platform NAME]
//   nimbly-pack tables <table folder> <output file>
//   nimbly-pack datafile <record type> <JSON file> <output file> [--plain]
//   nimbly-pack content <content folder> <output folder>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pack/DataFiles.h"
#include "pack/PackBundles.h"
#include "pack/PackContent.h"
#include "pack/PackTables.h"

namespace {

// The type list is taken from DataFileTypes at run time, so a newly registered type appears in the
// help without a change here. The return value 2 marks a wrong command line, as opposed to 1 for a
// pack that failed.
int Usage() {
  std::string types;
  for (const auto& t : pack::DataFileTypes()) types += (types.empty() ? "" : ", ") + t.name;
  std::fprintf(stderr,
               "usage: nimbly-pack <command> ...\n"
               "  bundles <source folder> <output folder> [--platform NAME]\n"
               "      builds one bundle file per bundle of the sources, the asset mapping and the manifest bundle\n"
               "  tables <table folder> <output file>\n"
               "      builds the enciphered table file from one .json or .csv file per table\n"
               "  datafile <record type> <JSON file> <output file> [--plain]\n"
               "      writes a typed data file (enciphered unless --plain) from its record's JSON form; types: %s\n"
               "  content <content folder> <output folder>\n"
               "      builds the table file, the data files, the schema files (with protoc) and the bundles of a content\n"
               "      folder (see content.json)\n",
               types.c_str());
  return 2;
}

// Splits the arguments into plain ones and known flags; false on an unknown flag.
bool Split(const std::vector<std::string>& args, std::vector<std::string>& plain, const std::vector<std::string>& flags,
           std::vector<std::string>& given) {
  for (const auto& a : args) {
    if (a.starts_with("--")) {
      bool known = false;
      // The match is on the whole argument, so a flag with a value, such as "--name=x", counts as
      // unknown unless it is listed in just that form. Flags may stand before, between or after
      // the plain arguments.
      for (const auto& f : flags) known = known || f == a;
      if (!known) return false;
      given.push_back(a);
    } else {
      plain.push_back(a);
    }
  }
  return true;
}

// Has its own loop instead of Split because --platform takes the next argument as its value, which
// Split has no notion of. If the flag is repeated, the last value wins.
int Bundles(const std::vector<std::string>& args) {
  pack::BundlesOptions o;
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    // When --platform is the last argument there is no value to take; the test fails, and the next
    // branch answers with the usage text.
    if (args[i] == "--platform" && i + 1 < args.size())
      o.platform = args[++i];
    else if (args[i].starts_with("--"))
      return Usage();
    else
      plain.push_back(args[i]);
  }
  if (plain.size() != 2) return Usage();
  o.sourceDir = plain[0];
  o.outDir = plain[1];
  pack::BundlesResult r = pack::PackBundles(o);
  // Printed ahead of the ok test, so warnings show up for a failed pack as well. They go to
  // stderr, apart from the summary on stdout.
  for (const auto& w : r.warnings) std::fprintf(stderr, "nimbly-pack: warning: %s\n", w.c_str());
  if (!r.ok) {
    std::fprintf(stderr, "nimbly-pack: %s\n", r.error.c_str());
    return 1;
  }
  // The manifest bundle is in the list but left out of the count: a list of 4 names reads as "3
  // bundles". The loop below prints the whole list, so it shows one line more than the count.
  std::printf("nimbly-pack: %zu assets in %zu bundles written to %s\n", r.assetCount, r.bundles.size() - 1, o.outDir.c_str());
  for (const auto& b : r.bundles) std::printf("  %s\n", b.c_str());
  return 0;
}

int Tables(const std::vector<std::string>& args) {
  std::vector<std::string> plain, given;
  // The empty flag list makes Split refuse anything starting with "--".
  if (!Split(args, plain, {}, given) || plain.size() != 2) return Usage();
  pack::TablesResult r = pack::PackTablesToFile(plain[0], plain[1]);
  if (!r.ok) {
    std::fprintf(stderr, "nimbly-pack: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("nimbly-pack: %zu tables written to %s\n", r.tableNames.size(), plain[1].c_str());
  for (const auto& t : r.tableNames) std::printf("  %s\n", t.c_str());
  return 0;
}

int DataFile(const std::vector<std::string>& args) {
  std::vector<std::string> plain, given;
  if (!Split(args, plain, {"--plain"}, given) || plain.size() != 3) return Usage();
  std::string why;
  // --plain is the one flag Split lets through here, so an empty given means encipher. Adding a
  // second flag would need a real lookup in given.
  if (!pack::WriteDataFile(plain[0], plain[1], plain[2], given.empty(), &why)) {
    std::fprintf(stderr, "nimbly-pack: %s\n", why.c_str());
    return 1;
  }
  std::printf("nimbly-pack: %s %s written to %s\n", given.empty() ? "enciphered" : "plain", plain[0].c_str(), plain[2].c_str());
  return 0;
}

int Content(const std::vector<std::string>& args) {
  std::vector<std::string> plain, given;
  if (!Split(args, plain, {}, given) || plain.size() != 2) return Usage();
  pack::ContentResult r = pack::PackContent(plain[0], plain[1]);
  for (const auto& w : r.warnings) std::fprintf(stderr, "nimbly-pack: warning: %s\n", w.c_str());
  if (!r.ok) {
    std::fprintf(stderr, "nimbly-pack: %s\n", r.error.c_str());
    return 1;
  }
  // As in Bundles, the count leaves out the manifest bundle. The subtraction is unsigned and
  // relies on a successful pack listing at least that bundle.
  std::printf("nimbly-pack: %zu tables, %zu data files, %zu schema files, %zu assets in %zu bundles written to %s\n",
              r.tableNames.size(), r.dataFiles.size(), r.schemaFiles.size(), r.assetCount, r.bundles.size() - 1,
              plain[1].c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before argv[1] is read, and it also keeps argv + 2 below within the array: with
  // argc 2 the range is simply empty.
  if (argc < 2) return Usage();
  const std::vector<std::pair<const char*, std::function<int(const std::vector<std::string>&)>>> commands = {
      {"bundles", Bundles},
      {"tables", Tables},
      {"datafile", DataFile},
      {"content", Content},
  };
  std::vector<std::string> rest(argv + 2, argv + argc);
  // Names are compared exactly, case included. The command's return value becomes the exit code: 0
  // for success, 1 for a failed pack and 2 for a wrong command line.
  for (const auto& [name, run] : commands)
    if (std::strcmp(argv[1], name) == 0) return run(rest);
  return Usage();
}
