#pragma once
// The start-up wiring of the layers beneath the game, for suites that run those layers without the
// game's start-up: the same binding functions the client's start-up calls, so a fixture does not
// fill those slots by hand. A fixture that wants a test double in one of them sets it afterwards.
namespace testing_support {

// The resource layer's slots (ResDelegate, ResDelegateBinding::Fill) and the table store's loader
// (SysDelegate::loadResRoot, ResDelegateBinding::BindTableLoader), each finding the live resource
// manager, table store and asset cache when called.
void WireResourceSlots();

}  // namespace testing_support
