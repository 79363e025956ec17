#pragma once
// The facade's members over the holder's player-state caches: scripts that received a reply as
// bytes merge it into, find it in and clear the native caches, so that native windows opened
// afterwards show the same state.
//
// Every member makes exactly one call of one cache operation and returns its result. A record
// argument given as bytes is decoded first (an empty byte array is a newly constructed record); a
// list of byte arrays is decoded element by element, in order, before the single call. A decode
// failure (nil, malformed, truncated, a wrong wire type) is the calling script's error naming the
// member, and the cache operation is then not called.
#include <cstddef>
#include <string_view>

#include "platform/lua/ClassBinder.h"
#include "script/HttpAdapter.h"

namespace Client::Library {

void RegisterCacheAccessBindings(plat::lua::ClassBinder<HttpAdapter>& b);

namespace cache_access {

// The naming rule between a member and its cache operation: the word "Nimbly" dropped from both
// names and letters compared without case; the member may start with a word naming its cache
// (hengSao, qunXiong, pvp, moWang, xianRen, roulette, bigMillionaire, limitWuJiang), and a member
// ending in "CacheClear" calls the cache's clear operation.
struct Folded {
  char text[96] = {};
  size_t size = 0;
  constexpr std::string_view view() const { return {text, size}; }
};

constexpr Folded Fold(std::string_view name) {
  Folded f;
  constexpr std::string_view kWord = "Nimbly";
  for (size_t i = 0; i < name.size();) {
    if (name.substr(i, kWord.size()) == kWord) {
      i += kWord.size();
      continue;
    }
    char c = name[i++];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (f.size < sizeof f.text) f.text[f.size++] = c;
  }
  return f;
}

constexpr bool FollowsNamingRule(std::string_view member, std::string_view operation) {
  const Folded m = Fold(member);
  const Folded o = Fold(operation);
  constexpr std::string_view kClear = "cacheclear";
  if (m.size > kClear.size() && m.view().substr(m.size - kClear.size()) == kClear) return o.view() == "clear";
  if (m.view() == o.view()) return true;
  constexpr std::string_view kCacheWords[] = {"hengsao", "qunxiong", "pvp",           "mowang",
                                              "xianren", "roulette", "bigmillionaire", "limitwujiang"};
  for (std::string_view word : kCacheWords) {
    if (m.view().substr(0, word.size()) == word && m.view().substr(word.size()) == o.view()) return true;
  }
  return false;
}

}  // namespace cache_access
}  // namespace Client::Library
