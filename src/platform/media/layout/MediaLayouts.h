#pragma once
// Layout-template entries of the presentation components, so that templates (effects, scenes,
// window backdrops) carry cameras, renderers, lights, audio sources and particle systems with
// their values:
//   {"type": "ParticleSystem", "loop": false, "duration": 1.5, "startLifetime": 0.8, ...}
namespace plat {

// Adds the entries to the layout registry; calling it again changes nothing.
void RegisterMediaLayouts();

}  // namespace plat
