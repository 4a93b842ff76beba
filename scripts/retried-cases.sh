#!/usr/bin/env bash
# retried-cases.sh <ctest log>
# Names every case of a ctest run with --repeat until-pass:2 that failed once and passed when it
# was run again, so that a case that needed its second chance never goes unseen.
log=$1
failed_once=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*(Failed|Timeout|Exception)' "$log" |
              sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .*/\1/' | sort -u)
failed_at_end=$(sed -n '/The following tests FAILED:/,$p' "$log" |
                sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+) .*/\1/p' | sort -u)
retried=$(comm -23 <(printf '%s\n' "$failed_once" | sed '/^$/d') \
                   <(printf '%s\n' "$failed_at_end" | sed '/^$/d'))
if [ -n "$retried" ]; then
    echo "Cases that failed once and passed when run again:"
    printf '  %s\n' $retried
fi
