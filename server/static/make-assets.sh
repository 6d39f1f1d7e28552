#!/usr/bin/env bash
# Redraws the banner pictures and payment logos with ImageMagick. The results are
# committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/image"
bold=DejaVu-Sans-Bold
sans=DejaVu-Sans

van() { # x y body-colour window-colour
  local x=$1 y=$2 body=$3 glass=$4
  echo "fill $body roundrectangle $x,$((y+20)) $((x+230)),$((y+110)) 22,22
        fill $body roundrectangle $((x+20)),$y $((x+170)),$((y+60)) 18,18
        fill $glass roundrectangle $((x+30)),$((y+10)) $((x+80)),$((y+48)) 6,6
        fill $glass roundrectangle $((x+88)),$((y+10)) $((x+138)),$((y+48)) 6,6
        fill $glass roundrectangle $((x+146)),$((y+10)) $((x+200)),$((y+48)) 6,6
        fill '#ffd166' rectangle $((x+5)),$((y+70)) $((x+225)),$((y+78))
        fill '#222831' circle $((x+55)),$((y+112)) $((x+55)),$((y+86))
        fill '#222831' circle $((x+180)),$((y+112)) $((x+180)),$((y+86))
        fill '#c9d1d9' circle $((x+55)),$((y+112)) $((x+55)),$((y+100))
        fill '#c9d1d9' circle $((x+180)),$((y+112)) $((x+180)),$((y+100))"
}

convert -size 480x520 gradient:'#0b5fa5-#14b8a6' \
  -fill '#ffffff22' -draw "circle 420,80 420,10" -draw "circle 60,460 60,380" \
  -fill '#1f2a37' -draw "rectangle 0,400 480,520" \
  -fill '#f5f7fa' -draw "rectangle 20,455 90,463 rectangle 150,455 220,463 rectangle 280,455 350,463 rectangle 410,455 480,463" \
  -draw "$(van 120 290 '#ffffff' '#7cc4ff')" \
  -font $bold -fill white -pointsize 40 -annotate +32+90 'Jakarta' \
  -pointsize 40 -annotate +32+140 '⇄ Bandung' \
  -font $sans -pointsize 21 -annotate +34+185 'Six departures a day, every day' \
  -font $bold -fill '#ffd166' -pointsize 28 -annotate +34+235 'from IDR 120,000' \
  -strip -quality 82 -sampling-factor 1x1 banner/banner1.jpg

convert -size 480x520 gradient:'#ff7e5f-#6a3093' \
  -fill '#ffffff30' -draw "circle 380,150 380,60" \
  -fill '#2b1d3a' -draw "polygon 0,400 140,330 260,380 380,310 480,360 480,520 0,520" \
  -fill '#ffffff' -draw "polygon 330,70 470,40 350,95" -draw "polygon 360,80 390,110 372,84" \
  -draw "$(van 200 330 '#fef3c7' '#93c5fd')" \
  -font $bold -fill white -pointsize 38 -annotate +30+230 'Airport Shuttle' \
  -font $sans -pointsize 20 -annotate +32+268 'Bandara Soetta ⇄ Dipati Ukur' \
  -font $bold -fill '#1f2937' -draw "fill '#ffd166' roundrectangle 28,40 300,120 16,16" \
  -fill '#1f2937' -pointsize 22 -annotate +44+72 'Use code HEMAT20' \
  -font $sans -pointsize 20 -annotate +44+104 '20% off your next trip' \
  -strip -quality 82 -sampling-factor 1x1 banner/banner2.jpg

logo() { # file background text
  convert -size 120x72 xc:none -fill "$2" -draw "roundrectangle 0,0 119,71 14,14" \
    -font $bold -fill white -pointsize "$4" -gravity center -annotate +0+0 "$3" \
    -strip "payment/$1"
}
logo card.png '#1e3a8a' 'CARD' 26
logo atm.png '#0f766e' 'ATM' 28
logo gopay.png '#00aed6' 'GoPay' 24
