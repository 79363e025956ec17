# Compiler cache settings shared by the build scripts (sourced, not run).
# A clone in another folder hits what this working tree compiled: paths are rewritten relative to
# the project root, the build folder is not hashed, and the time macros do not defeat a hit.
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$(pwd)"
  export CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-time_macros,include_file_mtime,include_file_ctime,pch_defines}"
  # A full run (both trees) adds about 1.5 GB; the cap keeps a few runs' worth, so that a machine
  # that keeps its cache between runs does not fill its disk with it.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
  export CCACHE_COMPRESS=1
fi
