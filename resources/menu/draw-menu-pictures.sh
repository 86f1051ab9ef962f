#!/bin/sh
# Draws the six 16x16 menu pictures of the main window with ImageMagick.
# Run from this folder; the PNGs are committed, so the build does not need it.
set -e
common="-size 16x16 xc:none -strokewidth 1"

# Open: a yellow folder, lid raised.
convert $common \
  -fill '#d9a520' -stroke '#7a5a10' -draw 'polygon 1,4 6,4 7,5 13,5 13,13 1,13' \
  -fill '#f4d060' -stroke '#7a5a10' -draw 'polygon 3,8 15,8 13,13 1,13' \
  PNG32:open.png

# Save: a blue diskette with a label and a shutter.
convert $common \
  -fill '#3060b0' -stroke '#183060' -draw 'polygon 1,1 13,1 15,3 15,15 1,15' \
  -fill '#ffffff' -stroke none -draw 'rectangle 4,2 11,7' \
  -fill '#c0c0c0' -draw 'rectangle 4,10 12,14' \
  -fill '#303030' -draw 'rectangle 9,11 10,13' \
  PNG32:save.png

# Close: a sheet with a red cross.
convert $common \
  -fill '#ffffff' -stroke '#606060' -draw 'polygon 2,1 10,1 13,4 13,15 2,15' \
  -stroke '#606060' -draw 'line 10,1 10,4' -draw 'line 10,4 13,4' \
  -stroke '#d02020' -strokewidth 2 -draw 'line 6,8 14,15' -draw 'line 14,8 6,15' \
  PNG32:close.png

# Exit: an open door with an arrow leaving it.
convert $common \
  -fill '#8a5a2a' -stroke '#4a2a0a' -draw 'rectangle 2,1 9,15' \
  -fill '#2a1a0a' -stroke none -draw 'rectangle 3,2 8,14' \
  -fill '#b07840' -stroke '#4a2a0a' -draw 'polygon 3,2 7,4 7,15 3,14' \
  -fill '#20a020' -stroke '#106010' -draw 'polygon 9,7 12,7 12,4 15,8 12,12 12,9 9,9' \
  PNG32:exit.png

# Help contents: a blue book with a question mark.
convert $common \
  -fill '#2050a0' -stroke '#102850' -draw 'rectangle 2,1 13,14' \
  -fill '#f0f0f0' -stroke none -draw 'rectangle 3,13 13,15' \
  -fill '#ffffff' -stroke none -font DejaVu-Sans-Bold -pointsize 11 \
  -draw "text 5,11 '?'" \
  PNG32:contents.png

# About: a blue circle with a white "i".
convert $common \
  -fill '#2a70d0' -stroke '#15386a' -draw 'circle 7.5,7.5 7.5,0.5' \
  -fill '#ffffff' -stroke none -draw 'rectangle 7,3 8,4' -draw 'rectangle 7,6 8,12' \
  -draw 'rectangle 6,12 9,12' -draw 'rectangle 6,6 7,6' \
  PNG32:about.png
