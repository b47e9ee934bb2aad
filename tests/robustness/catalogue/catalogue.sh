#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Repeats the rows of docs/robustness.md. Each row makes a hostile or unusual installation in a
# temporary directory (from the sample installation, or generated), runs robustness-host on it
# under /usr/bin/time and prints the time, the peak memory, the exit status, the error lines the
# bars logged and what robustness-host reports.
#
#   tests/robustness/catalogue/catalogue.sh [--build DIR] [ROW...]   (default: build/, all rows)
#   tests/robustness/catalogue/catalogue.sh --list
#
# ROBUSTNESS_PLUGIN=FILE tries another build of the plug-in (the host stays the same);
# ROBUSTNESS_TIMEOUT=SECONDS ends a row that has not come back (default 120).
# Needs bash, coreutils and awk; the peak memory comes from GNU time (/usr/bin/time, Debian's
# package "time") where it is installed. The largest rows write up to 300 MB of input and use
# about 1.3 GB of memory.
set -uo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build_dir=$source_dir/build
if [ "${1:-}" = --build ]; then
    build_dir=$(cd "$2" && pwd)
    shift 2
fi
host=$build_dir/tests/robustness-host
sample=$source_dir/demo/sample
work=$(mktemp -d "${TMPDIR:-/tmp}/robustness.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

root=$work/app-1.2
module=$root/bin/linux-x86_64
model=$root/data/model
pic=$root/data/pic
style=$root/resource/product/light/breadcrumbNav.qss
sand=$pic/treatment/sand-filters.svg

# A fresh copy of the sample installation in $root.
fresh()
{
    rm -rf "$root" "$work/app"
    mkdir -p "$module"
    cp -r "$sample/." "$root/"
}

# An installation whose navigation and button-group files come from the given awk programs.
generated()
{
    fresh
    awk "BEGIN { $1 }" > "$model/NavigationWidget.json"
    awk "BEGIN { $2 }" > "$model/ButtonGroupWidget.json"
}

# run ROW DESCRIPTION [robustness-host options...]: the host on $root, two minutes at most.
run()
{
    local row=$1 description=$2
    shift 2
    echo "== $row: $description"
    local meter=()
    [ -x /usr/bin/time ] && meter=(/usr/bin/time -f %M -o "$work/memory")
    rm -f "$work/memory"
    local started=$(date +%s%N)
    (cd "$module" && OVK_MODULE_DIR=$module "${meter[@]}" timeout "${ROBUSTNESS_TIMEOUT:-120}" \
        "$host" ${ROBUSTNESS_PLUGIN:+--plugin-file "$ROBUSTNESS_PLUGIN"} "$@" \
        > "$work/out" 2> "$work/err")
    local status=$?
    local milliseconds=$((($(date +%s%N) - started) / 1000000))
    local memory=-
    [ -s "$work/memory" ] && memory=$(($(tail -n 1 "$work/memory") / 1024))
    printf 'time %d.%02d s, peak memory %s MB, exit %d, error lines %d\n' \
        $((milliseconds / 1000)) $((milliseconds % 1000 / 10)) "$memory" "$status" \
        "$(grep -c 'CJsonReader error' "$work/err")"
    grep -m 2 'CJsonReader error' "$work/err" | sed 's/^.*ERROR/  log: ERROR/' | sort -u
    if [ "$status" -ne 0 ]; then
        grep -v 'CJsonReader error' "$work/err" | tail -n 2 | sed 's/^/  stderr: /'
    fi
    sed -e "s|$root|<root>|g" -e "s|$work|<work>|g" -e 's/^/  /' "$work/out"
}

rows=()
row() { rows+=("$1"); }

row baseline
baseline()
{
    fresh
    run baseline "the sample installation, 100 bars" --bars 100 --graph "$sand"
}

special_file()
{
    local row=$1 kind=$2 file=$3
    fresh
    rm -f "$file"
    case $kind in
        fifo) mkfifo "$file" ;;
        "link to /dev/zero") ln -s /dev/zero "$file" ;;
        "link to /proc/self/pagemap") ln -s /proc/self/pagemap "$file" ;;
        directory) mkdir "$file" ;;
    esac
    run "$row" "$(basename "$file") is a ${kind/fifo/FIFO with no writer}, 100 bars" --bars 100 --graph "$sand"
}
for kind in fifo devzero pagemap directory; do
    for name in navigation buttongroups stylesheet; do
        row "$kind-$name"
    done
done
fifo-navigation() { special_file fifo-navigation fifo "$model/NavigationWidget.json"; }
fifo-buttongroups() { special_file fifo-buttongroups fifo "$model/ButtonGroupWidget.json"; }
fifo-stylesheet() { special_file fifo-stylesheet fifo "$style"; }
devzero-navigation() { special_file devzero-navigation "link to /dev/zero" "$model/NavigationWidget.json"; }
devzero-buttongroups() { special_file devzero-buttongroups "link to /dev/zero" "$model/ButtonGroupWidget.json"; }
devzero-stylesheet() { special_file devzero-stylesheet "link to /dev/zero" "$style"; }
pagemap-navigation() { special_file pagemap-navigation "link to /proc/self/pagemap" "$model/NavigationWidget.json"; }
pagemap-buttongroups() { special_file pagemap-buttongroups "link to /proc/self/pagemap" "$model/ButtonGroupWidget.json"; }
pagemap-stylesheet() { special_file pagemap-stylesheet "link to /proc/self/pagemap" "$style"; }
directory-navigation() { special_file directory-navigation directory "$model/NavigationWidget.json"; }
directory-buttongroups() { special_file directory-buttongroups directory "$model/ButtonGroupWidget.json"; }
directory-stylesheet() { special_file directory-stylesheet directory "$style"; }

# A regular file that tells no size and never ends: read up to the read limit, then dropped.
for name in navigation buttongroups stylesheet; do
    row "pagemap-$name"
done
pagemap-navigation() { special_file pagemap-navigation "link to /proc/self/pagemap" "$model/NavigationWidget.json"; }
pagemap-buttongroups() { special_file pagemap-buttongroups "link to /proc/self/pagemap" "$model/ButtonGroupWidget.json"; }
pagemap-stylesheet() { special_file pagemap-stylesheet "link to /proc/self/pagemap" "$style"; }

one_group='print "{\"g\": {\"used\": 1, \"opt\": 2, \"name\": \"G\", \"data\": \"1\"}}"'

row large-navigation
large-navigation()
{
    # 100 top items with 100 children with 100 leaves each: a million nodes.
    generated 'printf "{\"items\": ["
        for (a = 0; a < 100; a++) {
            printf "%s{\"name\": \"A%d\", \"used\": 1, \"items\": [", (a ? "," : ""), a
            for (b = 0; b < 100; b++) {
                printf "%s{\"name\": \"B%d\", \"used\": 1, \"items\": [", (b ? "," : ""), b
                for (c = 0; c < 100; c++)
                    printf "%s{\"name\": \"C%d\", \"data\": \"%d/%d/%d.svg\", \"used\": 1}", (c ? "," : ""), c, a, b, c
                printf "]}"
            }
            printf "]}"
        }
        print "]}"' 'print "{\"g\": {\"used\": 1, \"opt\": 2, \"name\": \"G\", \"data\": \"1\"}}"'
    run large-navigation "a million nodes, $(du -m "$model/NavigationWidget.json" | cut -f1) MB" \
        --graph "$pic/99/99/99.svg" --repeat 100
}

row padded-navigation
padded-navigation()
{
    fresh
    head -c 268435456 /dev/zero | tr '\0' ' ' >> "$model/NavigationWidget.json"
    run padded-navigation "the sample navigation file followed by 256 MB of blanks" --graph "$sand"
}

row sparse-navigation
sparse-navigation()
{
    fresh
    rm "$model/NavigationWidget.json"
    truncate -s 3G "$model/NavigationWidget.json"
    run sparse-navigation "a 3 GB navigation file (sparse, all zero bytes)" --graph "$sand"
}

row deep-arrays
deep-arrays()
{
    generated 'printf "{\"items\": ["; for (i = 0; i < 100000; i++) printf "["
        for (i = 0; i < 100000; i++) printf "]"; print "]}"' "$one_group"
    run deep-arrays "arrays nested 100000 deep inside items" --graph "$pic/x.svg"
}

row deep-items
deep-items()
{
    # Item objects nested 1000 deep, each with data, 1020 JSON levels in all.
    generated 'printf "{\"items\": ["; for (i = 0; i < 500; i++)
            printf "{\"name\": \"L%d\", \"data\": \"l%d.svg\", \"used\": 1, \"items\": [", i, i
        for (i = 0; i < 500; i++) printf "]}"; print "]}"' "$one_group"
    run deep-items "items nested 500 deep (1001 JSON levels)" --graph "$pic/l2.svg" \
        --graph "$pic/l3.svg"
}

row too-deep-items
too-deep-items()
{
    generated 'printf "{\"items\": ["; for (i = 0; i < 520; i++)
            printf "{\"name\": \"L%d\", \"data\": \"l%d.svg\", \"used\": 1, \"items\": [", i, i
        for (i = 0; i < 520; i++) printf "]}"; print "]}"' "$one_group"
    run too-deep-items "items nested 520 deep (1041 JSON levels)" --graph "$pic/l2.svg"
}

row invalid-utf8
invalid-utf8()
{
    fresh
    printf '{"items": [{"name": "Bad \xff name", "data": "bad.svg", "used": 1}]}' \
        > "$model/NavigationWidget.json"
    printf 'QToolButton { font-family: "\xe9l\xe9gante"; }' > "$style"
    run invalid-utf8 "a byte 0xff in a name; a Latin-1 style sheet" --graph "$pic/bad.svg"
}

row nul-bytes
nul-bytes()
{
    fresh
    printf '{"items": [{"name": "Nul \\u0000 inside", "data": "nul.svg", "used": 1}]}' \
        > "$model/NavigationWidget.json"
    printf 'QMenu { color: red; }\0QToolButton { color: blue; }' > "$style"
    run nul-bytes "a name with \\u0000; a zero byte in the middle of the style sheet" \
        --graph "$pic/nul.svg"
    printf '{"items": [{"name": "Raw \0 byte", "data": "nul.svg", "used": 1}]}' \
        > "$model/NavigationWidget.json"
    run nul-bytes-raw "a raw zero byte inside a name" --graph "$pic/nul.svg"
}

row byte-order-marks
byte-order-marks()
{
    fresh
    for file in "$model/NavigationWidget.json" "$model/ButtonGroupWidget.json" "$style"; do
        { printf '\xef\xbb\xbf'; cat "$sample/${file#$root/}"; } > "$file"
    done
    run byte-order-marks "a UTF-8 byte-order mark before each of the three files" --graph "$sand"
    { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$sample/data/model/NavigationWidget.json"; } \
        > "$model/NavigationWidget.json"
    run byte-order-marks-utf16 "the navigation file in UTF-16 with its byte-order mark" \
        --graph "$sand"
}

row duplicate-keys
duplicate-keys()
{
    # The member "items" 2000 times over, each an array of 100 items: Qt keeps the last one.
    local program='printf "{"; for (k = 0; k < 2000; k++) { printf "%s\"items\": [", (k ? "," : "")
            for (i = 0; i < 100; i++) printf "%s{\"name\": \"N%d\", \"data\": \"d%d.svg\", \"used\": 1}", (i ? "," : ""), i, i
            printf "]" }; print "}"'
    generated "$program" "$one_group"
    run duplicate-keys-1 "\"items\" repeated 2000 times ($(du -m "$model/NavigationWidget.json" | cut -f1) MB), 1 bar" \
        --graph "$pic/d5.svg"
    run duplicate-keys-20 "the same, 20 bars" --bars 20 --graph "$pic/d5.svg"
    # The same size without repetition: 2000 top items of 100 children each.
    generated 'printf "{\"items\": ["; for (k = 0; k < 2000; k++) { printf "%s{\"name\": \"T%d\", \"used\": 1, \"items\": [", (k ? "," : ""), k
            for (i = 0; i < 100; i++) printf "%s{\"name\": \"N%d\", \"data\": \"d%d.svg\", \"used\": 1}", (i ? "," : ""), i, i
            printf "]}" }; print "]}"' "$one_group"
    run distinct-keys-1 "2000 items of 100 children, no repeated key, 1 bar" --graph "$pic/d5.svg"
    run distinct-keys-20 "the same, 20 bars" --bars 20 --graph "$pic/d5.svg"
}

row huge-claims
huge-claims()
{
    generated 'print "{\"items\": [{\"name\": \"A\", \"data\": \"a.svg\", \"used\": 1}]}"' \
        'printf "{\"g\": {\"used\": 1, \"opt\": 2, \"name\": \"G\", \"data\": \"1"
        for (i = 1; i < 10000000; i++) printf ",1"; print "\"}}"'
    run huge-claims "one group claiming 10 million positions (20 MB)" --graph "$pic/a.svg"
}

row many-groups
many-groups()
{
    generated 'print "{\"items\": [{\"name\": \"A\", \"data\": \"a.svg\", \"used\": 1}]}"' \
        'printf "{"; for (g = 0; g < 10000; g++) printf "%s\"btn%05d\": {\"used\": 1, \"opt\": 2, \"name\": \"Group %d\", \"data\": \"1\"}", (g ? "," : ""), g, g; print "}"'
    run many-groups "10000 groups that all claim position 0" --graph "$pic/a.svg"
    generated 'printf "{\"items\": ["; for (i = 0; i < 3000; i++) printf "%s{\"name\": \"I%d\", \"data\": \"i%d.svg\", \"used\": 1}", (i ? "," : ""), i, i; print "]}"' \
        'printf "{"; for (g = 0; g < 3000; g++) { printf "%s\"btn%05d\": {\"used\": 1, \"opt\": 2, \"name\": \"Group %d\", \"data\": \"", (g ? "," : ""), g, g
            for (i = 0; i < g; i++) printf "0,"; printf "1\"}" }; print "}"'
    run many-groups-own "3000 groups with a position each ($(du -m "$model/ButtonGroupWidget.json" | cut -f1) MB of claim lists)" \
        --graph "$pic/i2999.svg"
}

many_siblings()
{
    local count=$1
    generated "printf \"{\\\"items\\\": [\"; for (i = 0; i < $count; i++) printf \"%s{\\\"name\\\": \\\"Item %d\\\", \\\"data\\\": \\\"i%d.svg\\\", \\\"used\\\": 1}\", (i ? \",\" : \"\"), i, i; print \"]}\"" \
        "printf \"{\\\"g\\\": {\\\"used\\\": 1, \\\"opt\\\": 2, \\\"name\\\": \\\"G\\\", \\\"data\\\": \\\"1\"; for (i = 1; i < $count; i++) printf \",1\"; print \"\\\"}}\""
    run "siblings-$count" "$count top-level items in one group: a level menu of $count entries" \
        --graph "$pic/i0.svg" --repeat 3 --open-menu 1
}
for count in 1000 10000 30000 100000; do row "siblings-$count"; done
siblings-1000() { many_siblings 1000; }
siblings-10000() { many_siblings 10000; }
siblings-30000() { many_siblings 30000; }
siblings-100000() { many_siblings 100000; }

row long-names
long-names()
{
    generated 'printf "{\"items\": [{\"name\": \""; for (i = 0; i < 1000000; i++) printf "x"
        printf "\", \"data\": \"long.svg\", \"used\": 1}, {\"name\": \"Short\", \"data\": \"short.svg\", \"used\": 1}]}"' \
        'printf "{\"g\": {\"used\": 1, \"opt\": 2, \"name\": \"G\", \"data\": \"1,1\"}}"'
    run long-names "a name of a million characters" --graph "$pic/long.svg" --graph "$pic/short.svg"
}

row control-and-markup
control-and-markup()
{
    fresh
    cat > "$model/NavigationWidget.json" <<'JSON'
{"items": [{"name": "<b>Bold</b> &amp; <img src=x>", "used": 1, "items": [
    {"name": "Tab\there", "data": "tab.svg", "used": 1},
    {"name": "Line\nbreak\r", "data": "line.svg", "used": 1},
    {"name": "Bell\u0007 Esc\u001b[31m", "data": "bell.svg", "used": 1},
    {"name": "\u202eRight-to-left override", "data": "rtl.svg", "used": 1}]}]}
JSON
    run control-and-markup "markup, tabs, line breaks, control and bidi characters in names" \
        --graph "$pic/tab.svg" --graph "$pic/line.svg" --graph "$pic/bell.svg" \
        --graph "$pic/rtl.svg"
}

row separators-in-names
separators-in-names()
{
    fresh
    cat > "$model/NavigationWidget.json" <<'JSON'
{"items": [
    {"name": "A", "used": 1, "items": [
        {"name": "B/C", "used": 1, "items": [{"name": "D", "data": "d.svg", "used": 1}]}]},
    {"name": "A/B", "used": 1, "items": [
        {"name": "C", "used": 1, "items": [{"name": "E", "data": "e.svg", "used": 1}]}]},
    {"name": "a:b", "data": "c", "used": 1},
    {"name": "a", "data": "b:c", "used": 1}
]}
JSON
    echo '{"g": {"used": 1, "opt": 2, "name": "Pumps 1/2", "data": "1,1,1,1"}}' \
        > "$model/ButtonGroupWidget.json"
    run separators-in-names "names and data holding \"/\" and \":\"" --graph "$pic/d.svg" \
        --graph "$pic/e.svg" --graph "$pic/b:c" --name a
}

row utf8-style-sheet
utf8-style-sheet()
{
    fresh
    printf 'QToolButton { font-family: "\xe5\xbe\xae\xe8\xbd\xaf\xe9\x9b\x85\xe9\xbb\x91"; }' > "$style"
    run utf8-style-sheet "a font-family in Chinese, in UTF-8" --graph "$sand"
}

row graph-paths
graph-paths()
{
    fresh
    ln -s "$root" "$work/app"
    ln -s treatment "$pic/current"
    run graph-paths "graph paths as hosts may write them (working directory: the module directory)" \
        --graph "$sand" --graph "$pic/treatment/../treatment/./sand-filters.svg" \
        --graph "treatment/sand-filters.svg" --graph "../../data/pic/treatment/sand-filters.svg" \
        --graph "$pic/../pic/treatment/sand-filters.svg" --graph "$root/data/model/NavigationWidget.json" \
        --graph /etc/passwd --graph "" --graph "$work/app/data/pic/treatment/sand-filters.svg" \
        --graph "$work/app/data/pic/treatment/missing.svg" --graph "$pic/current/sand-filters.svg"
}

replaced_files()
{
    local how=$1
    fresh
    local nav=$model/NavigationWidget.json groups=$model/ButtonGroupWidget.json
    cp "$nav" "$work/nav-1"
    sed 's/"Sand Filters"/"Sand Filters v2"/' "$nav" > "$work/nav-2"
    cp "$groups" "$work/groups-1"
    sed 's/"Riverside Plant"/"Riverside Plant v2"/' "$groups" > "$work/groups-2"
    (
        while :; do
            for version in 1 2; do
                if [ "$how" = rename ]; then
                    cp "$work/nav-$version" "$nav.new" && mv "$nav.new" "$nav"
                    cp "$work/groups-$version" "$groups.new" && mv "$groups.new" "$groups"
                else
                    cat "$work/nav-$version" > "$nav"
                    cat "$work/groups-$version" > "$groups"
                fi
            done
        done
    ) &
    local writer=$!
    run "replaced-by-$how" "both files replaced ($how) in a loop while 2000 bars are made" \
        --bars 2000 --tally --graph "$sand"
    kill "$writer"
    wait "$writer" 2>/dev/null
}
row replaced-by-rename
row replaced-in-place
replaced-by-rename() { replaced_files rename; }
replaced-in-place() { replaced_files in-place; }

log4cplus_host()
{
    local when=$1
    fresh
    echo '{"items": [' > "$model/NavigationWidget.json"
    rm -f "$work/host.log"
    run "log4cplus-$when" "the host configures log4cplus (a file appender on the root logger) $when the first bar; 3 bars on a broken navigation file" \
        --bars 3 "--log4cplus-$when" "$work/host.log" --graph "$sand"
    echo "  lines in the host's log file: $(grep -c 'CJsonReader error' "$work/host.log" 2>/dev/null || echo 0)"
}
row log4cplus-before
row log4cplus-after
log4cplus-before() { log4cplus_host before; }
log4cplus-after() { log4cplus_host after; }

# The sample style sheet with one more rule at its end.
styled()
{
    fresh
    printf '%s\n' "$1" >> "$style"
}

row stylesheet-url-fifo
stylesheet-url-fifo()
{
    styled "QToolButton { border-image: url($root/fifo) 4; }"
    mkfifo "$root/fifo"
    run stylesheet-url-fifo "the style sheet's border-image names a FIFO with no writer, 100 bars" \
        --bars 100 --graph "$sand"
}

row stylesheet-renames
stylesheet-renames()
{
    styled 'QToolButton { qproperty-objectName: "renamed"; } QPushButton { qproperty-objectName: "renamed"; }'
    run stylesheet-renames "the style sheet renames every level and separator, 100 bars" \
        --bars 100 --graph "$sand"
}

row stylesheet-nested
stylesheet-nested()
{
    styled 'QToolButton { qproperty-styleSheet: "QToolButton { qproperty-styleSheet: x; }"; } * { qproperty-styleSheet: "* { qproperty-styleSheet: x; }"; }'
    run stylesheet-nested "the style sheet sets a sheet inside a sheet on the levels and on every widget, 100 bars" \
        --bars 100 --graph "$sand"
}

row stylesheet-hidden-urls
stylesheet-hidden-urls()
{
    styled "QToolButton { qproperty-styleSheet: \"border-image: url($root/fifo) 4;\"; qproperty-toolTip: \"<img src='$root/fifo'>\"; qproperty-whatsThis: \"<img src='/dev/zero'>\"; } QMenu { qproperty-styleSheet: 'image: url(/dev/stdin);'; } QToolButton { qproperty-text: \"X\"; }"
    mkfifo "$root/fifo"
    run stylesheet-hidden-urls "a FIFO and standard input inside quoted sheets, rich-text help texts of a FIFO and /dev/zero, the levels' texts replaced, 100 bars" \
        --bars 100 --graph "$sand"
}

row stylesheet-pictures
stylesheet-pictures()
{
    fresh
    local pictures="$root/resource/product/light"
    printf '%s' "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='16' height='16'><image width='16' height='16' xlink:href='$pictures/self.svg'/></svg>" > "$pictures/self.svg"
    printf '%s' "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='20000'><rect width='20000' height='20000' fill='red'/></svg>" > "$pictures/large.svg"
    printf '\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0' > "$pictures/large.png"
    { printf '%s' "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><!--"
      head -c 1073741824 /dev/zero | tr '\0' ' '
      printf '%s' '--></svg>'; } | gzip -1 > "$pictures/inflating.svgz"
    printf '%s\n' "QToolButton#button_0 { border-image: url($pictures/self.svg) 4; } QToolButton#button_1 { border-image: url($pictures/large.svg) 4; } QToolButton#button_2 { border-image: url($pictures/large.png) 4; } QToolButton#button_3 { border-image: url($pictures/inflating.svgz) 4; }" >> "$style"
    run stylesheet-pictures "pictures that include themselves, declare 20000 x 20000 px (SVG of 137 bytes, PNG header) or inflate to 1 GiB (.svgz of about 1 MB), 10 bars" \
        --bars 10 --graph "$sand"
}

if [ "${1:-}" = --list ]; then
    printf '%s\n' "${rows[@]}"
    exit 0
fi
if [ ! -x "$host" ]; then
    echo "No $host: build the default preset first (cmake --preset default && cmake --build --preset default)." >&2
    exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for selected in "${@:-${rows[@]}}"; do
    "$selected"
done
