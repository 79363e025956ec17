#include "platform/media/layout/MediaLayouts.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/media/Components.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LayoutFields.h"

namespace plat::ui {

template <>
struct EnumNames<Camera::ClearFlags> {
  static const std::vector<std::pair<Camera::ClearFlags, std::string_view>>& Get() {
    static const std::vector<std::pair<Camera::ClearFlags, std::string_view>> t{
        {Camera::ClearFlags::Skybox, "Skybox"},
        {Camera::ClearFlags::SolidColor, "SolidColor"},
        {Camera::ClearFlags::Depth, "Depth"},
        {Camera::ClearFlags::Nothing, "Nothing"}};
    return t;
  }
};

template <>
struct EnumNames<Light::Type> {
  static const std::vector<std::pair<Light::Type, std::string_view>>& Get() {
    static const std::vector<std::pair<Light::Type, std::string_view>> t{
        {Light::Type::Spot, "Spot"}, {Light::Type::Directional, "Directional"}, {Light::Type::Point, "Point"}};
    return t;
  }
};

}  // namespace plat::ui

namespace plat {

namespace {

using ui::FieldReader;
using ui::FieldWriter;

Vec4 RectToVec(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

void ReadCamera(Camera& c, FieldReader& r) {
  r.Read("orthographic", c.orthographic);
  r.Read("orthographicSize", c.orthographicSize);
  r.Read("fieldOfView", c.fieldOfView);
  r.Read("nearClipPlane", c.nearClipPlane);
  r.Read("farClipPlane", c.farClipPlane);
  r.Read("depth", c.depth);
  r.Read("cullingMask", c.cullingMask);
  Vec4 v;
  if (r.Read("rect", v)) c.rect = {v.x, v.y, v.z, v.w};
  r.ReadEnum("clearFlags", c.clearFlags);
  r.Read("backgroundColor", c.backgroundColor);
}

void WriteCamera(const Camera& c, FieldWriter& w) {
  Camera d;
  w.Write("orthographic", c.orthographic, d.orthographic);
  w.Write("orthographicSize", c.orthographicSize, d.orthographicSize);
  w.Write("fieldOfView", c.fieldOfView, d.fieldOfView);
  w.Write("nearClipPlane", c.nearClipPlane, d.nearClipPlane);
  w.Write("farClipPlane", c.farClipPlane, d.farClipPlane);
  w.Write("depth", c.depth, d.depth);
  w.Write("cullingMask", c.cullingMask, d.cullingMask);
  w.Write("rect", RectToVec(c.rect), RectToVec(d.rect));
  w.WriteEnum("clearFlags", c.clearFlags, d.clearFlags);
  w.Write("backgroundColor", c.backgroundColor, d.backgroundColor);
}

void ReadRenderer(Renderer& x, FieldReader& r) {
  r.Read("rendererEnabled", x.rendererEnabled);
  r.Read("lightmapIndex", x.lightmapIndex);
  r.Read("lightmapScaleOffset", x.lightmapScaleOffset);
  r.Read("sortingOrder", x.sortingOrder);
  std::string mat, shader;
  bool a = r.Read("material", mat);
  bool b = r.Read("shader", shader);
  if (a || b) x.SetSharedMaterial(std::make_shared<Material>(mat, shader));
}

void WriteRenderer(const Renderer& x, FieldWriter& w) {
  w.Write("rendererEnabled", x.rendererEnabled, true);
  w.Write("lightmapIndex", x.lightmapIndex, -1);
  w.Write("lightmapScaleOffset", x.lightmapScaleOffset, Vec4{1, 1, 0, 0});
  w.Write("sortingOrder", x.sortingOrder, 0);
  if (auto m = x.sharedMaterial()) {
    w.Write("material", m->name, std::string());
    w.Write("shader", m->shader, std::string());
  }
}

void ReadLight(Light& l, FieldReader& r) {
  r.ReadEnum("lightType", l.type);
  r.Read("intensity", l.intensity);
  r.Read("color", l.color);
  r.Read("range", l.range);
  r.Read("cullingMask", l.cullingMask);
}

void WriteLight(const Light& l, FieldWriter& w) {
  w.WriteEnum("lightType", l.type, Light::Type::Directional);
  w.Write("intensity", l.intensity, 1.0f);
  w.Write("color", l.color, Color{});
  w.Write("range", l.range, 10.0f);
  w.Write("cullingMask", l.cullingMask, -1);
}

void ReadAudio(AudioSource& s, FieldReader& r) {
  std::string clip;
  float length = 0;
  bool a = r.Read("clip", clip);
  r.Read("clipLength", length);
  if (a) s.clip = std::make_shared<AudioClip>(AudioClip{clip, length});
  r.Read("loop", s.loop);
  r.Read("volume", s.volume);
  r.Read("priority", s.priority);
  r.Read("mute", s.mute);
  r.Read("pitch", s.pitch);
  r.Read("playOnAwake", s.playOnAwake);
}

void WriteAudio(const AudioSource& s, FieldWriter& w) {
  if (s.clip) {
    w.Write("clip", s.clip->name, std::string());
    w.Write("clipLength", s.clip->length, 0.0f);
  }
  w.Write("loop", s.loop, false);
  w.Write("volume", s.volume, 1.0f);
  w.Write("priority", s.priority, 128);
  w.Write("mute", s.mute, false);
  w.Write("pitch", s.pitch, 1.0f);
  w.Write("playOnAwake", s.playOnAwake, false);
}

void ReadParticles(ParticleSystem& p, FieldReader& r) {
  r.Read("loop", p.loop);
  r.Read("duration", p.duration);
  r.Read("startLifetime", p.startLifetime);
  r.Read("startSize", p.startSize);
  r.Read("startDelay", p.startDelay);
  r.Read("emissionRate", p.emissionRate);
  r.Read("maxParticles", p.maxParticles);
  r.Read("playOnAwake", p.playOnAwake);
}

void WriteParticles(const ParticleSystem& p, FieldWriter& w) {
  ParticleSystem d;
  w.Write("loop", p.loop, d.loop);
  w.Write("duration", p.duration, d.duration);
  w.Write("startLifetime", p.startLifetime, d.startLifetime);
  w.Write("startSize", p.startSize, d.startSize);
  w.Write("startDelay", p.startDelay, d.startDelay);
  w.Write("emissionRate", p.emissionRate, d.emissionRate);
  w.Write("maxParticles", p.maxParticles, d.maxParticles);
  w.Write("playOnAwake", p.playOnAwake, d.playOnAwake);
}

}  // namespace

void RegisterMediaLayouts() {
  auto& reg = ui::LayoutRegistry::Instance();
  if (reg.Find("ParticleSystem")) return;
  reg.Register<Camera>("Camera", ReadCamera, WriteCamera, [](const Camera& c) {
    return std::string("Camera ") + (c.orthographic ? "ortho " + ui::DumpNumber(c.orthographicSize) : "fov " + ui::DumpNumber(c.fieldOfView)) +
           " depth " + ui::DumpNumber(c.depth);
  });
  reg.Register<Renderer>("Renderer", ReadRenderer, WriteRenderer);
  reg.Register<Light>("Light", ReadLight, WriteLight);
  reg.Register<AudioSource>("AudioSource", ReadAudio, WriteAudio);
  reg.Register<AudioListener>("AudioListener", {}, {});
  reg.Register<ParticleSystem>("ParticleSystem", ReadParticles, WriteParticles, [](const ParticleSystem& p) {
    return std::string("ParticleSystem ") + (p.loop ? "loop" : "once") + " " + ui::DumpNumber(p.duration) + "s";
  });
}

}  // namespace plat
