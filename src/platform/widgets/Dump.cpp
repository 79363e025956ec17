/*
 * Renders a scene subtree as text, one line per object, parents before children and indented two
 * spaces per level. A null root gives an empty string.
 */
#include "platform/widgets/Dump.h"

#include <cmath>
#include <cstdio>

#include "platform/widgets/Layout.h"

namespace plat::ui {

std::string DumpNumber(float v) {
  char buf[32];
  if (std::fabs(v - std::round(v)) < 1e-4f) {
    // Values that round to zero print as 0, so -0.00001 does not become "-0".
    std::snprintf(buf, sizeof buf, "%.0f", std::round(v) == 0 ? 0.0 : static_cast<double>(std::round(v)));
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
  }
  return buf;
}

namespace {

void DumpNode(const SceneObject* o, int depth, const DumpOptions& opt, std::string& out) {
  if (o->destroyPending()) return;
  // Returning here drops the whole subtree, so active children of an inactive object are left out
  // too.
  if (!opt.includeInactive && !o->activeSelf()) return;
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += o->name();
  if (!o->activeSelf()) out += " (inactive)";
  Vec3 p = o->localPosition();
  if (opt.positions && !(p == Vec3{})) {
    out += " @(" + DumpNumber(p.x) + ", " + DumpNumber(p.y);
    if (p.z != 0) out += ", " + DumpNumber(p.z);
    out += ")";
  }
  if (opt.components) {
    for (auto& c : o->components()) {
      if (c->destroyPending()) continue;
      // The label comes from the registered describe function, else the registered name, else the
      // C++ type name.
      const ComponentType* t = LayoutRegistry::Instance().FindFor(*c);
      std::string d;
      if (t && t->describe)
        d = t->describe(*c);
      else if (t)
        d = t->name;
      else {
        d = c->TypeName();
        // Cuts the namespaces: "plat::ui::Button" becomes "Button".
        auto colon = d.rfind("::");
        if (colon != std::string::npos) d = d.substr(colon + 2);
      }
      // Marks a disabled component, so a Button without a registered type whose own flag is off
      // reads "[Button off]".
      if (!c->enabled()) d += " off";
      out += " [" + d + "]";
    }
  }
  out += "\n";
  for (size_t i = 0; i < o->childCount(); ++i) DumpNode(o->GetChild(i), depth + 1, opt, out);
}

}  // namespace

std::string DumpTree(const SceneObject* root, const DumpOptions& options) {
  std::string out;
  if (root) DumpNode(root, 0, options, out);
  return out;
}

}  // namespace plat::ui
