#!/usr/bin/env bash
# Synthesises every sound effect and the background music of the game with sox.
#
#   make-sounds.sh OUTDIR    writes each named file into OUTDIR
#   make-sounds.sh --list    prints the file names, one a line (the build reads them)
#
# Everything is made from sine, square, triangle and noise sources, so the sounds are kept as this
# text alone. Effects are short and mono; the music is a 24 s loop of 12 bars at 120 beats a minute.
set -euo pipefail

sounds=(
    "bg.mp3"
    "whistle.mp3"
    "ev_ball_shot.mp3"
    "reflect.mp3"
    "button_click.mp3"
    "btn.mp3"
    "btn_click_main.mp3"
    "toggle_button.mp3"
    "box_open_shut.mp3"
    "candy_crash.wav"
    "blast (4).mp3"
    "Candy_miss.mp3"
    "candy_eat.mp3"
    "key_collect.mp3"
    "magnet_collect.mp3"
    "star_collect.mp3"
    "star_collect_1.mp3"
    "star_collect_2.mp3"
    "star_collect_3.mp3"
    "victory.mp3"
    "word complite win sound.mp3"
    "lose_crowd_boo_1.mp3"
)

if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${sounds[@]}"
    exit 0
fi
if [ $# -ne 1 ]; then
    echo "usage: make-sounds.sh OUTDIR | --list" >&2
    exit 2
fi

out=$1
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
# Every intermediate piece is a mono 16-bit WAV at one rate, so pieces join and mix freely.
synth() { # synth FILE DURATION SYNTH-ARGS... [-- EFFECTS...]
    local file=$1 duration=$2
    shift 2
    local args=() effects=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    effects=("$@")
    # Sources start at half scale so that filters and mixes never clip.
    sox -q -n -r $rate -c 1 -b 16 "$work/$file" synth "$duration" "${args[@]}" vol 0.5 "${effects[@]}"
}
join() { # join OUT IN...
    local result=$1
    shift
    local inputs=()
    for f in "$@"; do inputs+=("$work/$f"); done
    sox -q "${inputs[@]}" "$work/$result"
}
mix() { # mix OUT IN...
    local result=$1
    shift
    local inputs=()
    for f in "$@"; do inputs+=("$work/$f"); done
    sox -q -m "${inputs[@]}" "$work/$result"
}
silence() { # silence FILE DURATION
    sox -q -n -r $rate -c 1 -b 16 "$work/$1" trim 0 "$2"
}
emit() { # emit PIECE NAME: normalised a little below full scale, written in the name's format
    sox -q "$work/$1" "$out/$2" norm -1
}

# The referee's pea whistle: a high tone warbled fast by the pea; it loops while it sounds.
synth whistle.wav 0.5 sine 2850 sine 2900 -- tremolo 28 70 fade 0.01 0.5 0.02
emit whistle.wav "whistle.mp3"

# The kick: a deep thump that drops quickly, with a short scuff of noise on top.
synth kick_body.wav 0.18 sine 160:45 -- fade 0 0.18 0.15
synth kick_scuff.wav 0.05 brownnoise -- lowpass 1800 fade 0 0.05 0.04 vol 0.6
mix kick.wav kick_body.wav kick_scuff.wav
emit kick.wav "ev_ball_shot.mp3"

# A bounce off a piece: a rubbery boing that falls in pitch.
synth boing.wav 0.16 sine 620:260 sine 930:390 -- fade 0 0.16 0.12 vol 0.8
emit boing.wav "reflect.mp3"

# A player piece turning: a dry wooden tick.
synth tick.wav 0.035 square 1400 -- lowpass 3000 fade 0 0.035 0.03 vol 0.5
emit tick.wav "button_click.mp3"

# Menu buttons: a soft pop; level buttons a brighter two-step pop.
synth pop.wav 0.07 sine 900:500 -- fade 0 0.07 0.06
emit pop.wav "btn.mp3"
synth pop_a.wav 0.05 sine 700:900 -- fade 0 0.05 0.02
synth pop_b.wav 0.08 sine 1200:1400 -- fade 0 0.08 0.07
join pop2.wav pop_a.wav pop_b.wav
emit pop2.wav "btn_click_main.mp3"

# The toggle switch: a metallic click; the gate then swings with a low clunk.
synth click.wav 0.04 square 2200 -- vol 0.5 highpass 1200 fade 0 0.04 0.035 vol 0.5
emit click.wav "toggle_button.mp3"
synth clunk_body.wav 0.22 triangle 110:70 -- fade 0 0.22 0.18
synth clunk_rattle.wav 0.08 pinknoise -- bandpass 900 400 fade 0 0.08 0.07 vol 0.5
silence clunk_gap.wav 0.03
join clunk_tail.wav clunk_gap.wav clunk_rattle.wav
mix clunk.wav clunk_body.wav clunk_tail.wav
emit clunk.wav "box_open_shut.mp3"

# Crashing into an opponent: a body hit and a rough burst.
synth crash_hit.wav 0.3 sine 120:40 -- fade 0 0.3 0.25
synth crash_noise.wav 0.35 whitenoise -- lowpass 2500 fade 0 0.35 0.3 vol 0.7
mix crash.wav crash_hit.wav crash_noise.wav
emit crash.wav "candy_crash.wav"

# A gear smashing the ball: a longer rumbling blast.
synth blast_boom.wav 0.7 sine 90:30 -- fade 0 0.7 0.6
synth blast_noise.wav 0.7 brownnoise -- lowpass 1200 fade 0 0.7 0.6
synth blast_crack.wav 0.08 whitenoise -- fade 0 0.08 0.07 vol 0.6
mix blast.wav blast_boom.wav blast_noise.wav blast_crack.wav
emit blast.wav "blast (4).mp3"

# The ball flying out of the play area: a sliding, sinking whistle.
synth miss.wav 0.7 sine 700:150 -- tremolo 7 30 fade 0 0.7 0.3 vol 0.8
emit miss.wav "Candy_miss.mp3"

# The ball in the net: a swish of filtered noise.
synth swish.wav 0.4 pinknoise -- bandpass 2500 1500 fade 0.05 0.4 0.3
emit swish.wav "candy_eat.mp3"

# Short rising arpeggios for pick-ups.
note() { # note FILE HZ DURATION [WAVE]
    synth "$1" "$3" "${4:-sine}" "$2" -- fade 0 "$3" "$(echo "$3 * 0.8" | bc -l)"
}
note k1.wav 1047 0.07
note k2.wav 1319 0.07
note k3.wav 1568 0.07
note k4.wav 2093 0.2
join key.wav k1.wav k2.wav k3.wav k4.wav
emit key.wav "key_collect.mp3"

synth magnet.wav 0.45 sine 300:1200 -- tremolo 18 60 fade 0 0.45 0.15
emit magnet.wav "magnet_collect.mp3"

# Star chimes: the play scene's pick-up, and three rising ones for the win screen's stars.
chime() { # chime FILE HZ
    synth "$1" 0.4 sine "$2" sine "$(echo "$2 * 2.01" | bc -l)" -- fade 0 0.4 0.35
}
chime star.wav 1319
emit star.wav "star_collect.mp3"
chime star1.wav 1047
emit star1.wav "star_collect_1.mp3"
chime star2.wav 1319
emit star2.wav "star_collect_2.mp3"
chime star3.wav 1568
emit star3.wav "star_collect_3.mp3"

# The win fanfare: C E G, then a held high C on a square lead over a triangle bass.
note f1.wav 523 0.14 square
note f2.wav 659 0.14 square
note f3.wav 784 0.14 square
synth f4.wav 0.6 square 1047 -- fade 0 0.6 0.4
join fan_lead.wav f1.wav f2.wav f3.wav f4.wav
synth fan_bass.wav 1.02 triangle 131 -- fade 0 1.02 0.4
mix fan.wav fan_lead.wav fan_bass.wav
sox -q "$work/fan.wav" "$work/fan_soft.wav" lowpass 4000 vol 0.8
emit fan_soft.wav "victory.mp3"

# "Goal!!": a crowd cheer swelling and fading, with a bright chord on top.
synth cheer_noise.wav 1.8 pinknoise -- bandpass 1200 1800 tremolo 6 20 fade 0.3 1.8 0.9
synth cheer_chord.wav 0.9 sine 523 sine 659 sine 784 -- fade 0 0.9 0.6 vol 0.5
mix cheer.wav cheer_noise.wav cheer_chord.wav
emit cheer.wav "word complite win sound.mp3"

# The crowd's boo: a few low voices sliding down over murmuring noise.
synth boo_v1.wav 1.4 sawtooth 190:120 -- lowpass 700 tremolo 5 30 fade 0.15 1.4 0.5
synth boo_v2.wav 1.4 sawtooth 160:100 -- lowpass 600 tremolo 4 30 fade 0.25 1.4 0.5
synth boo_v3.wav 1.4 sawtooth 215:140 -- lowpass 650 tremolo 6 30 fade 0.2 1.4 0.5
synth boo_noise.wav 1.4 brownnoise -- lowpass 900 fade 0.2 1.4 0.6 vol 0.5
mix boo.wav boo_v1.wav boo_v2.wav boo_v3.wav boo_noise.wav
emit boo.wav "lose_crowd_boo_1.mp3"

# Background music: a bouncy square-wave tune over a triangle bass and a ticking hi-hat, twelve
# bars of C, A minor, F and G. Each note is an eighth (0.25 s); "-" rests.
eighth=0.25
freq() { # freq NOTE -> Hz, for names like C4, A#3
    local name=$1
    local letter=${name:0:1} rest=${name:1}
    local sharp=0
    if [ "${rest:0:1}" = "#" ]; then
        sharp=1
        rest=${rest:1}
    fi
    local semis
    case $letter in
    C) semis=-9 ;; D) semis=-7 ;; E) semis=-5 ;; F) semis=-4 ;;
    G) semis=-2 ;; A) semis=0 ;; B) semis=2 ;;
    esac
    echo "440 * e(l(2) * (($semis + $sharp + 12 * ($rest - 4)) / 12))" | bc -l
}
voice() { # voice OUT WAVE VOLUME NOTES...
    local result=$1 wave=$2 volume=$3
    shift 3
    local parts=() i=0
    for n in "$@"; do
        local part="${result%.wav}_$i.wav"
        if [ "$n" = "-" ]; then
            silence "$part" $eighth
        else
            synth "$part" $eighth "$wave" "$(freq "$n")" -- fade 0.005 $eighth 0.08 vol "$volume"
        fi
        parts+=("$part")
        i=$((i + 1))
    done
    join "$result" "${parts[@]}"
}
lead_a=(E5 G5 C6 G5 E5 G5 C6 - A5 C6 E6 C6 A5 G5 E5 - F5 A5 C6 A5 G5 F5 E5 D5 G5 B5 D6 B5 G5 - D5 -)
lead_b=(C6 - G5 E5 C6 - E6 D6 C6 - A5 E5 A5 C6 B5 A5 A5 - F5 A5 C6 - D6 C6 B5 - G5 A5 B5 D6 C6 B5)
lead_c=(E5 E5 G5 G5 C6 - - - A5 A5 C6 C6 E6 - - - F5 G5 A5 C6 G5 F5 E5 D5 B4 D5 G5 B5 C6 - - -)
bass_bar() { # the root on the beat and its octave off it, for one bar
    echo "$1" "$1" "$2" "$1" "$1" "$1" "$2" "$1"
}
bass=()
for _ in 1 2 3; do
    # shellcheck disable=SC2207
    bass+=($(bass_bar C3 C4) $(bass_bar A2 A3) $(bass_bar F2 F3) $(bass_bar G2 G3))
done
voice lead.wav square 0.22 "${lead_a[@]}" "${lead_b[@]}" "${lead_c[@]}"
voice bassline.wav triangle 0.5 "${bass[@]}"
hats=()
for i in $(seq 0 95); do
    part="hat_$i.wav"
    if [ $((i % 2)) -eq 1 ]; then
        synth "$part" $eighth whitenoise -- vol 0.5 highpass 7000 fade 0 0.04 0.035 pad 0 0.21 vol 0.5
    else
        synth "$part" $eighth sine 55 -- fade 0 0.12 0.1 vol 0.5
    fi
    hats+=("$part")
done
join drums.wav "${hats[@]}"
mix music.wav lead.wav bassline.wav drums.wav
sox -q "$work/music.wav" "$work/music_eq.wav" lowpass 6000 trim 0 24
emit music_eq.wav "bg.mp3"
