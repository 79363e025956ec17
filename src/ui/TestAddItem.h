#pragma once
#include <cstdint>
#include <string>

// One row of the table "testAdd".
struct TestAddItem {
  int32_t id = 0;
  std::string str;
  std::string title;
};
