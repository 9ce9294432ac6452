# Shared by the benchmark scripts, which source it after scripts/lib.sh.

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The seconds from just before COMMAND starts to the first frame the benchmark program in
# it paints, as the program reports them.
# Usage: first_paint COMMAND...
first_paint() {
    PARAXIAL_BENCH_LAUNCH_NS="$(date +%s%N)" "$@" | awk '$1 == "first-paint-seconds" { print $2 }'
}

# Whether instructions can be counted: valgrind's callgrind tool is installed.
can_count_instructions() {
    command -v valgrind > /dev/null
}

# Runs COMMAND once under callgrind and writes to OUT one line "NAME INSTRUCTIONS" for every
# dump the program requested as "NAME/REPEATS" (the instructions of one repeat), and
# "program INSTRUCTIONS" for the whole run. Callgrind's count does not depend on the
# machine's load. Writes nothing when valgrind is missing.
# Usage: count_instructions OUT COMMAND...
count_instructions() {
    local out="$1"
    shift
    : > "$out"
    can_count_instructions || return 0
    local dumps
    dumps="$(mktemp -d "$runtime_dir/callgrind-XXXXXX")"
    valgrind --tool=callgrind --callgrind-out-file="$dumps/out" "$@" > "$dumps/stdout" 2> "$dumps/log" ||
        { echo "callgrind run failed: $*" >&2; tail -n 5 "$dumps/log" >&2; return 1; }
    awk '
        /^desc: Trigger: Client Request: / { split($5, part, "/"); name = part[1]; repeats = part[2] }
        /^desc: Trigger: Program termination/ { name = "program"; repeats = 1 }
        /^summary: / { if (name != "") printf "%s %.0f\n", name, $2 / repeats; name = "" }
    ' "$dumps"/out* >> "$out"
}

# The instructions NAME took in a file count_instructions wrote, or "-".
# Usage: instructions_of FILE NAME
instructions_of() {
    awk -v name="$2" '$1 == name { found = $2 } END { print (found == "" ? "-" : found) }' "$1"
}
