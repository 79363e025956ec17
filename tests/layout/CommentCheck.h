#pragma once
// Comments that say nothing: a line comment (or a one-line block comment) that is only a number, a
// run of numbers ("1-3", "4, 5", "7 .. 10") or a lettered number ("4a"). Such a comment counts the
// steps of a list the code does not hold, so a reader learns nothing from it and cannot tell a
// missing number from a missing step. A number after code on the same line (an enum value's wire
// code, a sum beside a table row) says what that line holds and is left alone, and so is a numbered
// step that goes on in words.
#include <filesystem>
#include <string>
#include <vector>

namespace comments {

struct Finding {
  std::string file;  // relative to the root, "/"-separated
  int line = 0;
  std::string message;  // "file:line: a comment that is only a number: // 3"
};

// True when `line` holds nothing but such a comment.
bool IsBareNumberComment(const std::string& line);

// Every such comment in the C++ sources and headers under root/<folder> for each folder given,
// leaving out the folders of `skip` (relative to the root: a planted fixture of faults).
std::vector<Finding> CheckTree(const std::filesystem::path& root, const std::vector<std::string>& folders,
                               const std::vector<std::string>& skip = {});

}  // namespace comments
