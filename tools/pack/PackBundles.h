#pragma once
// Builds the bundle files of a folder of readable sources, with the asset mapping and the
// dependency manifest the client reads.
//
// The source folder is laid out like the project the bundles come from: every file below it is
// one asset, its project path being its path relative to the folder ("Sources/Product/UI/
// ui_win_main.prefab"). Hidden files and folders (a name starting with ".") are skipped, as is the
// settings file "pack.json" at the top.
//  - The asset's name is its file name without the last extension; a file without one is refused.
//    The mapping lists the name without its "@" characters (the client drops them before lookups).
//  - Its kind comes from that extension: .prefab template (a widget layout), .audio audio clip,
//    .anim animation clip, .sprite, .atlas, .texture, .mat material, .font, .particle (small JSON
//    records, see platform/assets/Bundle.h); any other extension is a text asset (bytes as they are).
//  - Its bundle is its folder, or the file itself when its path begins with a prefix listed in
//    "<global config>/single_build_directory.txt"; a file at the top is a bundle of its own. Bundle
//    files are named after the lower-case bundle name, below the output folder.
//  - "<global config>/asset_mapping.txt" is written into the global configuration bundle: one line
//    "name,path" for every asset and for every folder alias of pack.json, lines ending in CR LF.
//  - The manifest bundle, named after the platform, holds the asset "BundleManifest": every
//    bundle with its direct dependencies: the bundles of the atlases, textures and fonts that its
//    templates name (fields "atlas", "texture", "font") and of the textures its materials name,
//    and those that pack.json lists.
// pack.json (optional): {"platform": "Android", "globalConfig": "Sources/Product/GlobalConfig",
//   "folders": {"script": "Sources/Product/Lua"}, "dependencies": {"bundle name": ["bundle name"]}}
#include <string>
#include <utility>
#include <vector>

namespace pack {

struct BundlesOptions {
  std::string sourceDir;
  std::string outDir;
  // Empty: as pack.json says, else "Android".
  std::string platform;
  // Generated sources packed as if they were files below the source folder: project path and data
  // (the table file and data files that the content packer makes). A path that a file of the
  // folder has too is refused.
  std::vector<std::pair<std::string, std::string>> extraFiles;
};

struct BundlesResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> warnings;
  // The bundle names written (lower case), the manifest bundle last.
  std::vector<std::string> bundles;
  size_t assetCount = 0;
  // The text of the asset mapping written.
  std::string mapping;
};

BundlesResult PackBundles(const BundlesOptions& options);

}  // namespace pack
