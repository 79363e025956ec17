/*
 * Describes the media components to the layout registry, so that templates can carry their values.
 * Each helper builds a field list that pairs keys with members, and RegisterMediaLayouts hands the
 * lists over under the type names. Values that are not plain members, such as the camera
 * rectangle, the material and the clip, go through a pair of functions, one to read and one to
 * write.
 */
#include "platform/media/layout/MediaLayouts.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/media/Components.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/FieldList.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LayoutFields.h"

namespace plat::ui {

// Gives each clear flag its name in text for the clearFlags field. The specialization has to stand
// before its first use in CameraFields, and a flag added to the enum needs a row here.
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

// Does the same for the lightType field; the table is built once, on the first call.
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

using ui::FieldList;
using ui::FieldReader;
using ui::FieldWriter;

// Packs the rectangle as (x, y, width, height). The setter in CameraFields unpacks in the same
// order, so the two must change together.
Vec4 RectToVec(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

FieldList<Camera> CameraFields() {
  return FieldList<Camera>()
      .Field(NIMBLY_FIELD(Camera, orthographic))
      .Field(NIMBLY_FIELD(Camera, orthographicSize))
      .Field(NIMBLY_FIELD(Camera, fieldOfView))
      .Field(NIMBLY_FIELD(Camera, nearClipPlane))
      .Field(NIMBLY_FIELD(Camera, farClipPlane))
      .Field(NIMBLY_FIELD(Camera, depth))
      .Field(NIMBLY_FIELD(Camera, cullingMask))
      .Accessor(
          "rect", [](const Camera& c) { return RectToVec(c.rect); },
          [](Camera& c, Vec4 v) { c.rect = {v.x, v.y, v.z, v.w}; })
      .Field(NIMBLY_FIELD(Camera, clearFlags))
      .Field(NIMBLY_FIELD(Camera, backgroundColor));
}

// The material is made from its name and shader, read together; a renderer without one exports neither.
FieldList<Renderer> RendererFields() {
  // The second argument repeats the member's initial value from the class, so a change there must
  // be made here too.
  return FieldList<Renderer>()
      .Field(NIMBLY_FIELD(Renderer, rendererEnabled), true)
      .Field(NIMBLY_FIELD(Renderer, lightmapIndex), -1)
      .Field(NIMBLY_FIELD(Renderer, lightmapScaleOffset), Vec4{1, 1, 0, 0})
      .Field(NIMBLY_FIELD(Renderer, sortingOrder), 0)
      .Custom(
          "material",
          [](Renderer& x, FieldReader& r) {
            std::string mat, shader;
            bool a = r.Read("material", mat);
            bool b = r.Read("shader", shader);
            // Either key is enough: a shader alone still makes a material. With neither, the
            // renderer keeps the materials it had.
            if (a || b) x.SetSharedMaterial(std::make_shared<Material>(mat, shader));
          },
          [](const Renderer& x, FieldWriter& w) {
            // Uses sharedMaterial rather than material, which would make private copies and change
            // their names. Only the first material is written, without its texture, floats,
            // colours or keywords.
            if (auto m = x.sharedMaterial()) {
              w.Write("material", m->name, std::string());
              w.Write("shader", m->shader, std::string());
            }
          });
}

// The key is lightType because type already names the component in a template entry.
FieldList<Light> LightFields() {
  return FieldList<Light>()
      .Field("lightType", &Light::type, Light::Type::Directional)
      .Field(NIMBLY_FIELD(Light, intensity), 1.0f)
      .Field(NIMBLY_FIELD(Light, color), Color{})
      .Field(NIMBLY_FIELD(Light, range), 10.0f)
      .Field(NIMBLY_FIELD(Light, cullingMask), -1);
}

// The clip is made from its name and length, read together; a source without one exports neither.
FieldList<AudioSource> AudioFields() {
  return FieldList<AudioSource>()
      .Custom(
          "clip",
          [](AudioSource& s, FieldReader& r) {
            std::string clip;
            float length = 0;
            bool a = r.Read("clip", clip);
            r.Read("clipLength", length);
            // Unlike the material, the clip depends on its name: a clipLength alone makes none,
            // while a name alone makes a clip of length 0.
            if (a) s.clip = std::make_shared<AudioClip>(AudioClip{clip, length});
          },
          [](const AudioSource& s, FieldWriter& w) {
            if (s.clip) {
              w.Write("clip", s.clip->name, std::string());
              w.Write("clipLength", s.clip->length, 0.0f);
            }
          })
      .Field(NIMBLY_FIELD(AudioSource, loop), false)
      .Field(NIMBLY_FIELD(AudioSource, volume), 1.0f)
      .Field(NIMBLY_FIELD(AudioSource, priority), 128)
      .Field(NIMBLY_FIELD(AudioSource, mute), false)
      .Field(NIMBLY_FIELD(AudioSource, pitch), 1.0f)
      .Field(NIMBLY_FIELD(AudioSource, playOnAwake), false);
}

FieldList<ParticleSystem> ParticleFields() {
  return FieldList<ParticleSystem>()
      .Field(NIMBLY_FIELD(ParticleSystem, loop))
      .Field(NIMBLY_FIELD(ParticleSystem, duration))
      .Field(NIMBLY_FIELD(ParticleSystem, startLifetime))
      .Field(NIMBLY_FIELD(ParticleSystem, startSize))
      .Field(NIMBLY_FIELD(ParticleSystem, startDelay))
      .Field(NIMBLY_FIELD(ParticleSystem, emissionRate))
      .Field(NIMBLY_FIELD(ParticleSystem, maxParticles))
      .Field(NIMBLY_FIELD(ParticleSystem, playOnAwake));
}

}  // namespace

void RegisterMediaLayouts() {
  auto& reg = ui::LayoutRegistry::Instance();
  // ParticleSystem stands for the whole group: it is added last, so finding it means that the
  // other entries are in.
  if (reg.Find("ParticleSystem")) return;
  // The last argument builds a short summary: an orthographic camera shows its size, another its
  // field of view.
  reg.Register<Camera>("Camera", CameraFields(), [](const Camera& c) {
    return std::string("Camera ") + (c.orthographic ? "ortho " + ui::DumpNumber(c.orthographicSize) : "fov " + ui::DumpNumber(c.fieldOfView)) +
           " depth " + ui::DumpNumber(c.depth);
  });
  reg.Register<Renderer>("Renderer", RendererFields());
  reg.Register<Light>("Light", LightFields());
  reg.Register<AudioSource>("AudioSource", AudioFields());
  reg.Register<AudioListener>("AudioListener");
  reg.Register<ParticleSystem>("ParticleSystem", ParticleFields(), [](const ParticleSystem& p) {
    return std::string("ParticleSystem ") + (p.loop ? "loop" : "once") + " " + ui::DumpNumber(p.duration) + "s";
  });
}

}  // namespace plat
