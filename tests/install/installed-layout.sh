# Every file an installation promises, where it promises it, and programs (and vrnl's modules)
# that load the prefix's own library through their relative run path.
source "$(dirname "$0")/lib.sh"
lib=$VRN_LIBDIR share=$VRN_DATADIR

# A program or module under the prefix that finds its libraries, the prefix's libvrnlogo
# among them, through a run path relative to itself.
expect_loads_from_prefix()
{
  local file=$VRN_PREFIX/$1 name=${1##*/}
  runpath=$(readelf -d "$file" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [[ $runpath == '$ORIGIN/'* ]] || fail "$name has no run path relative to itself: '$runpath'"
  libraries=$(ldd "$file")
  ! grep -q 'not found' <<<"$libraries" || fail "$name misses libraries: $libraries"
  if grep -q libvrnlogo <<<"$libraries"; then
    loaded=$(sed -n 's/.*libvrnlogo.so.1 => \([^ ]*\) .*/\1/p' <<<"$libraries")
    [[ $(realpath "$loaded") == $(realpath "$VRN_PREFIX/$lib/libvrnlogo.so.1") ]] ||
      fail "$name loads libvrnlogo from $loaded, not from the prefix"
  fi
}

for program in $VRN_PROGRAMS; do
  expect_file "$VRN_BINDIR/$program"
  [[ -x $VRN_PREFIX/$VRN_BINDIR/$program ]] || fail "$program is not executable"
  expect_loads_from_prefix "$VRN_BINDIR/$program"
done
# vrnl's full program and its printer and logo commands, which it loads from its
# installation's library folder.
for module in vrnl-main.so vrnl-commands.so; do
  expect_file "$lib/vrnl/$module"
  expect_loads_from_prefix "$lib/vrnl/$module"
done

# The library under its soname, with the link a linker looks for.
expect_file "$lib/libvrnlogo.so.1"
soname=$(readelf -d "$VRN_PREFIX/$lib/libvrnlogo.so.1" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ $soname == libvrnlogo.so.1 ]] || fail "soname is '$soname'"
[[ -L $VRN_PREFIX/$lib/libvrnlogo.so && $(realpath "$VRN_PREFIX/$lib/libvrnlogo.so") == $(realpath "$VRN_PREFIX/$lib/libvrnlogo.so.1") ]] ||
  fail "no development link libvrnlogo.so"
expect_file "$VRN_INCLUDEDIR/vrnlogo.h"
expect_file "$lib/pkgconfig/vrnlogo.pc"

for model in QXM1000 QXR5000 QXR7000; do
  expect_file "$share/vrnl/printers/$model.DEF"
done
expect_file "$share/vrnl/translations/vrnl_ja.qm"
expect_file "$share/mime/packages/com.varno.vrnl.xml"
expect_file "$VRN_MANDIR/man1/vrnl.1"
expect_file "$share/bash-completion/completions/vrnl"
for program in vrnltool vrnledit; do
  [[ " $VRN_PROGRAMS " == *" $program "* ]] || continue
  id=com.varno.$program
  expect_file "$share/applications/$id.desktop"
  expect_file "$share/metainfo/$id.metainfo.xml"
  expect_file "$share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16 24 32 48 64 128 256; do
    expect_file "$share/icons/hicolor/${size}x$size/apps/$id.png"
  done
  expect_file "$VRN_MANDIR/man1/$program.1"
done
# The tool starts the editor it finds beside itself.
if [[ " $VRN_PROGRAMS " == *" vrnledit "* ]]; then
  [[ -x $VRN_PREFIX/$VRN_BINDIR/vrnledit && -x $VRN_PREFIX/$VRN_BINDIR/vrnltool ]] || fail "vrnledit is not beside vrnltool"
fi
