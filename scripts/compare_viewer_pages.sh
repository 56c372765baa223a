#!/usr/bin/env bash
# Compares the PDFs that two builds of the print-list viewer write of the same
# lists, page by page, as pictures at 100 dpi (pdftoppm): the pages must be
# the same to the last pixel. For a change of the viewer's layout or painting
# that must not change what is printed: build the viewer of the older state
# in a tree of its own and give both programs.
#
#   scripts/compare_viewer_pages.sh OLD/zq-oliview NEW/zq-oliview LIST.oli...
#
# The pictures depend on the fonts and the rasteriser of the machine, so only
# two viewers run on the same machine compare; no stored pictures are used.
# Ends with 0 when every page of every list is the same, 1 otherwise.
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 OLD_VIEWER NEW_VIEWER LIST.oli..." >&2
  exit 2
fi
old=$1
new=$2
shift 2
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for list in "$@"; do
  name=$(basename "$list" .oli)
  for side in old new; do
    viewer=$old
    [ "$side" = new ] && viewer=$new
    mkdir -p "$work/$side"
    "$viewer" --pdf "$work/$side/$name.pdf" "$list"
    pdftoppm -r 100 "$work/$side/$name.pdf" "$work/$side/$name"
  done
  pages_old=$(find "$work/old" -name "$name-*.ppm" | wc -l)
  pages_new=$(find "$work/new" -name "$name-*.ppm" | wc -l)
  differing=0
  if [ "$pages_old" != "$pages_new" ]; then
    echo "$list: $pages_old pages before, $pages_new now"
    status=1
  else
    for page in "$work/old/$name"-*.ppm; do
      if ! cmp -s "$page" "$work/new/$(basename "$page")"; then
        echo "$list: page $(basename "$page" .ppm | sed 's/.*-0*//') differs"
        differing=$((differing + 1))
      fi
    done
    [ "$differing" -eq 0 ] || status=1
    echo "$list: $pages_new pages, $differing differ"
  fi
  rm -f "$work"/old/"$name"* "$work"/new/"$name"*
done
exit $status
