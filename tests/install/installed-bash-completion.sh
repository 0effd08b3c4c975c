# The installed completion offers vrnl's commands, a command's options, the literal choices of
# an option's value, folders for folder options and files for the rest.
source "$(dirname "$0")/lib.sh"
export PATH=$VRN_PREFIX/$VRN_BINDIR:$PATH
# shellcheck source=/dev/null
source "$VRN_PREFIX/$VRN_DATADIR/bash-completion/completions/vrnl"
complete -p vrnl >/dev/null || fail "no completion registered for vrnl"
compopt() { :; }  # bash allows it only while it completes for real

completions()
{
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _vrnl
  # Sorted: files come in the order the folder lists them.
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect()
{
  local wanted=$1
  shift
  local got
  got=$(completions "$@")
  [[ $got == "${wanted:+$wanted }" ]] || fail "completing '$*' gives '$got', not '$wanted'"
}

data=$VRN_PREFIX/$VRN_DATADIR/vrnl
mkdir -p "$scratch/folder"
touch "$scratch/folder-file"
expect "convert" vrnl conv
expect "decode delete" vrnl de
expect "--monochrome" vrnl convert --mono
expect "--monochrome" vrnl testprint --mono
expect "0 1 2" vrnl register --method ""
expect "1 2" vrnl register --monochrome ""
expect "$scratch/folder" vrnl keys --defs "$scratch/fold"
expect "$scratch/folder $scratch/folder-file" vrnl convert -o "$scratch/fold"
expect "$data/samples/logo.qlf" vrnl register "$data/samples/logo.q"
expect "" vrnl no-such-command --
