# Shared by the installation tests: strict shell, a scratch folder, and failing with a reason.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail()
{
  echo "FAIL: $*" >&2
  exit 1
}

expect_file()
{
  [[ -f $VRN_PREFIX/$1 ]] || fail "not installed: $1"
}
