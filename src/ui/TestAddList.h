/*
 * Fits the list base to shared TestAddItem rows by naming their prefab.
 */
#pragma once
#include <memory>
#include <string>

#include "ui/NimblyListBase.h"
#include "ui/TestAddItem.h"

class TestAddList : public NimblyListBase<std::shared_ptr<TestAddItem>> {
 public:
  std::string PrefabName() const override { return "ui_item_testadd"; }
};
