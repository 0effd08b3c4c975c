# The installed vrnl, started from a folder of its own through PATH, converts with a shipped
# printer model exactly as the build's vrnl does, and takes its models and its catalogue from
# its own prefix.
source "$(dirname "$0")/lib.sh"
samples=$VRN_PREFIX/$VRN_DATADIR/vrnl/samples
printers=$VRN_PREFIX/$VRN_DATADIR/vrnl/printers
cd "$scratch"

for source in logo.jpg logo.qlf; do
  PATH=$VRN_PREFIX/$VRN_BINDIR:/usr/bin:/bin vrnl convert "$samples/$source" -o installed.bmp \
    --printer QX-R5000 --paper 80mm --fit --method 2 || fail "installed vrnl convert $source"
  "$VRN_BUILD_VRNL" convert "$VRN_SOURCE_DIR/data/samples/$source" -o built.bmp \
    --defs "$VRN_SOURCE_DIR/data/printers" --printer QX-R5000 --paper 80mm --fit --method 2 ||
    fail "built vrnl convert $source"
  cmp -s installed.bmp built.bmp || fail "the installed vrnl converts $source differently"
done

# A model only this prefix has proves where the definitions were read.
sed 's/^PrnName=.*/PrnName=QX-PREFIX/' "$printers/QXR5000.DEF" >"$printers/QXPREFIX.DEF"
trap 'rm -f "$printers/QXPREFIX.DEF"; rm -rf "$scratch"' EXIT
"$VRN_PREFIX/$VRN_BINDIR/vrnl" convert "$samples/logo.bmp" -o prefix.bmp --printer QX-PREFIX ||
  fail "the installed vrnl does not read its prefix's printer definitions"
[[ -s prefix.bmp ]] || fail "no picture written"

# Japanese from the prefix's catalogue: nothing of the build tree is in reach from there.
usage=$(VRN_LANG=ja "$VRN_PREFIX/$VRN_BINDIR/vrnl" 2>&1 || true)
[[ $usage == *"使い方: vrnl コマンド [オプション]"* ]] || fail "the installed vrnl does not speak Japanese: $usage"
