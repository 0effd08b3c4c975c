# The installed desktop entries, metainfo, logo file type and manual pages pass the
# freedesktop.org and AppStream checkers, name icons and programs that are installed, and a
# desktop finds logo files by their name and by their content.
source "$(dirname "$0")/lib.sh"
share=$VRN_PREFIX/$VRN_DATADIR
type=application/x-varno-qx-logo

for entry in "$share"/applications/*.desktop; do
  [[ -e $entry ]] || continue
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "$entry: no icon $icon"
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [[ -x $VRN_PREFIX/$VRN_BINDIR/$program ]] || fail "$entry starts $program, which is not installed"
  grep -q "^MimeType=.*$type;" "$entry" || fail "$entry does not open logo files"
done
for metainfo in "$share"/metainfo/*.xml; do
  [[ -e $metainfo ]] || continue
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
  grep -q "<release version=\"$VRN_VERSION\"" "$metainfo" || fail "$metainfo does not describe release $VRN_VERSION"
done

mime=$share/mime/packages/com.varno.vrnl.xml
xmllint --noout "$mime" || fail "xmllint $mime"
# The type as a desktop sees it once the package's trigger has built the database.
mkdir -p "$scratch/share/mime/packages"
cp "$mime" "$scratch/share/mime/packages/"
export XDG_DATA_HOME=$scratch/share XDG_DATA_DIRS=/usr/share
update-mime-database "$scratch/share/mime" || fail "update-mime-database refuses $mime"
logo=$VRN_PREFIX/$VRN_DATADIR/vrnl/samples/logo.qlf
cp "$logo" "$scratch/by-name.QLF"
cp "$logo" "$scratch/by-content.dat"
printf 'VARNO QX, not a logo\n' >"$scratch/plain.dat"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/.*standard::content-type: //p'; }
for file in by-name.QLF by-content.dat; do
  [[ $(content_type "$scratch/$file") == "$type" ]] || fail "$file is $(content_type "$scratch/$file"), not $type"
done
[[ $(content_type "$scratch/plain.dat") != "$type" ]] || fail "any file is taken for a logo file"

for page in "$VRN_PREFIX/$VRN_MANDIR"/man1/*.1; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1)
  [[ -z $warnings ]] || fail "$page: $warnings"
done
