# A C program built against the installed header and pkg-config file alone converts a picture
# as vrnl does with the same settings.
source "$(dirname "$0")/lib.sh"
cd "$scratch"
export PKG_CONFIG_PATH=$VRN_PREFIX/$VRN_LIBDIR/pkgconfig
# shellcheck disable=SC2046,SC2086 # the flags are words
cc -Wall -Wextra -Werror $VRN_SANITIZE_FLAGS -o convert_picture "$(dirname "$0")/convert_picture.c" \
  $(pkg-config --cflags --libs vrnlogo) || fail "cannot build a C program with pkg-config vrnlogo"
sample=$VRN_PREFIX/$VRN_DATADIR/vrnl/samples/logo.bmp
LD_LIBRARY_PATH=$VRN_PREFIX/$VRN_LIBDIR ./convert_picture "$sample" from-c.bmp || fail "the C program's conversion"
"$VRN_PREFIX/$VRN_BINDIR/vrnl" convert "$sample" -o from-vrnl.bmp --width 384 --height 128 --inks 2 \
  --colours Black,Red --method 2 || fail "vrnl convert"
cmp -s from-c.bmp from-vrnl.bmp || fail "the C program's picture differs from vrnl's"
