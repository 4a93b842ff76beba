#!/usr/bin/env bash
# Draws the toolbar bitmaps of the resource module (src/resources/toolbars/*.bmp) with
# ImageMagick: 16 x 15 pixels per button, magenta where the button face shows through.
# Run it after changing a picture; the bitmaps are kept in the repository.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/src/resources/toolbars"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

icon() { # name, then ImageMagick drawing arguments on a 16 x 15 magenta canvas
    local name=$1
    shift
    convert -size 16x15 xc:magenta +antialias -strokewidth 1 "$@" "$tmp/$name.png"
}

icon new -fill white -stroke black -draw "polygon 3,1 10,1 13,4 13,13 3,13" -draw "polyline 10,1 10,4 13,4"
icon open -fill '#e8c040' -stroke '#604000' -draw "polygon 1,4 5,4 6,5 13,5 13,13 1,13" \
    -fill '#f8e080' -draw "polygon 3,8 15,8 13,13 1,13"
icon save -fill '#3050b0' -stroke '#101840' -draw "rectangle 1,1 14,13" -fill white -stroke none \
    -draw "rectangle 4,2 11,6" -fill '#c0c0c0' -draw "rectangle 4,9 11,13" -fill '#3050b0' -draw "rectangle 9,10 10,12"
icon undo -fill none -stroke '#1040a0' -strokewidth 2 -draw "path 'M 13,11 C 13,4 6,3 4,7'" \
    -strokewidth 1 -fill '#1040a0' -draw "polygon 1,4 6,10 1,10"
icon redo -fill none -stroke '#1040a0' -strokewidth 2 -draw "path 'M 2,11 C 2,4 9,3 11,7'" \
    -strokewidth 1 -fill '#1040a0' -draw "polygon 14,4 9,10 14,10"
icon bezier -fill none -stroke black -draw "path 'M 1,12 C 5,-2 10,16 14,2'" -stroke '#808080' \
    -draw "line 1,12 5,2" -fill '#00a000' -stroke none -draw "rectangle 0,11 2,13" -draw "rectangle 13,1 15,3" \
    -fill '#ff0000' -draw "rectangle 4,1 6,3"
icon line -fill none -stroke black -draw "polyline 1,12 6,4 10,9 14,2" -fill '#00a000' -stroke none \
    -draw "rectangle 0,11 2,13" -draw "rectangle 5,3 7,5" -draw "rectangle 9,8 11,10" -draw "rectangle 13,1 15,3"
icon remove -fill none -stroke black -draw "polyline 1,12 6,4 10,9" -stroke '#d00000' -strokewidth 2 \
    -draw "line 9,2 14,7" -draw "line 14,2 9,7"
icon send -fill '#00a000' -stroke '#004000' -draw "polygon 1,5 8,5 8,2 14,7 8,12 8,9 1,9"
icon export -fill white -stroke black -draw "polygon 3,1 10,1 13,4 13,13 3,13" -fill black -stroke none \
    -draw "ellipse 7,10 2,1.5 0,360" -stroke black -draw "line 9,10 9,4" -draw "line 9,4 11,6"
icon favorites -fill '#f0c000' -stroke '#805000' -draw "polygon 7,0 9,5 15,5 10,8 12,14 7,10 2,14 4,8 -1,5 5,5"
icon track -fill white -stroke black -draw "rectangle 1,1 14,13" -stroke '#808080' -draw "line 3,4 12,4" \
    -draw "line 3,7 12,7" -draw "line 3,10 12,10" -fill '#2060d0' -stroke none -draw "rectangle 2,6 13,8"
icon step -fill none -stroke black -draw "path 'M 1,12 C 5,-2 10,16 14,2'" -fill '#d00000' -stroke none \
    -draw "rectangle 2,7 3,8" -draw "rectangle 5,3 6,4" -draw "rectangle 9,8 10,9" -draw "rectangle 12,5 13,6"
icon blank
icon zoomout -fill white -stroke black -draw "circle 6,6 6,1" -strokewidth 2 -draw "line 10,10 14,14" \
    -strokewidth 1 -draw "line 4,6 8,6"
icon zoomin -fill white -stroke black -draw "circle 6,6 6,1" -strokewidth 2 -draw "line 10,10 14,14" \
    -strokewidth 1 -draw "line 4,6 8,6" -draw "line 6,4 6,8"
icon instruments -fill white -stroke black -draw "rectangle 1,2 14,13" -draw "line 5,2 5,13" \
    -draw "line 10,2 10,13" -fill black -draw "rectangle 4,2 6,8" -draw "rectangle 9,2 11,8"

strip() { # output name, then the icons in button order
    local name=$1
    shift
    local files=()
    for i in "$@"; do files+=("$tmp/$i.png"); done
    convert "${files[@]}" +append -type truecolor "BMP3:$out/$name.bmp"
}
strip main new open save undo redo bezier line remove send export favorites
strip event send track step blank blank blank blank
strip time blank blank
strip view blank zoomout zoomin
strip instrument blank instruments

# The images of the instrument setup's tree, 16 x 16 each: the root, an instrument, and its
# controller, RPN and NRPN lists.
image() { # name, then ImageMagick drawing arguments on a 16 x 16 magenta canvas
    local name=$1
    shift
    convert -size 16x16 xc:magenta +antialias -strokewidth 1 "$@" "$tmp/$name.png"
}
image tree_root -fill '#e8c040' -stroke '#604000' -draw "polygon 1,4 5,4 6,5 14,5 14,14 1,14"
image tree_instrument -fill white -stroke black -draw "rectangle 1,3 14,13" -draw "line 5,3 5,13" \
    -draw "line 10,3 10,13" -fill black -draw "rectangle 4,3 6,9" -draw "rectangle 9,3 11,9"
list_image() { # name, colour of the list's mark
    image "$1" -fill white -stroke '#404040' -draw "rectangle 2,1 13,14" -stroke '#808080' \
        -draw "line 4,4 11,4" -draw "line 4,7 11,7" -draw "line 4,10 11,10" -fill "$2" \
        -stroke none -draw "rectangle 9,9 14,14"
}
list_image tree_controllers '#00a000'
list_image tree_rpns '#2060d0'
list_image tree_nrpns '#d00000'
strip instrument_tree tree_root tree_instrument tree_controllers tree_rpns tree_nrpns
