# Installs the build given as $1 into a fresh $VRN_PREFIX, as a user would with --prefix.
source "$(dirname "$0")/lib.sh"
rm -rf "$VRN_PREFIX"
cmake --install "$1" --prefix "$VRN_PREFIX" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install"; }
