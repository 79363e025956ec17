# The C library's heap on transparent huge pages, for the programs whose speed counts (sourced,
# not run; the main job and the benchmarks source it after their build, so that the compilers
# run as they always do).
#
# A battle's units, states, buff records and routines are many small heap objects, and every
# frame walks them all: with 4 KB pages a 400-unit battle spends about a sixth of its time on
# missed page-table look-ups (docs/benchmarks.md). glibc reads the setting when a program starts
# (2.35 and later; older ones pass over it); the kernel then backs the heap with 2 MB pages where
# transparent huge pages are "always" or "madvise", and with ordinary pages where they are
# "never". A setting of the caller's own is kept.
case ":${GLIBC_TUNABLES:-}:" in
  *:glibc.malloc.hugetlb=*) ;;
  *) export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1" ;;
esac
