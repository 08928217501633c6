# bash completion for vendaro-calc                                    -*- shell-script -*-

_vendaro_calc() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # "--format=A" arrives as "--format", "=", "A".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD >= 2)); then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    if [[ ${COMP_WORDS[COMP_CWORD]} != = && ${COMP_WORDS[COMP_CWORD-1]} != = ]] &&
        [[ $prev != --* || $prev == --json || $prev == --help || $prev == --version ||
            $prev == --strict || $prev == --plan || $prev == --cuts ]]; then
        prev=
    fi

    # The values an option takes: a few words to choose from, or file names.
    local words=
    case $prev in
    --format) words='A3 A4' ;;
    # Sheets of the digital presses, then the two formats standing upright.
    --sheet | --parent) words='SRA3 SRA2 SRA1 B2 B1 A3 A4 320x450 330x487 700x1000 640x900' ;;
    --delimiter) words=', ; tab' ;;
    --encoding) words='utf-8 utf-16 cp1251' ;;
    --grain) words='any upright turned' ;;
    --marks) words='crop none' ;;
    --duplex) words='long short' ;;
    --impose | --output)
        # A job PDF, or a sheet to write: PDF files and folders.
        mapfile -t COMPREPLY < <(compgen -f -X '!*.[pP][dD][fF]' -- "$cur"; compgen -d -- "$cur")
        compopt -o filenames 2>/dev/null
        return
        ;;
    --batch | --gang | --svg | --stock)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        # A job list or the stock may come on standard input, and a plan's picture go out on it.
        [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
        compopt -o filenames 2>/dev/null
        return
        ;;
    --sheets)
        # A comma-separated list: the sheet after the last comma is completed.
        local head=
        [[ $cur == *,* ]] && head=${cur%,*},
        mapfile -t COMPREPLY < <(compgen -P "$head" -W 'A3 A4 SRA3 SRA2 B2 320x450 330x487' -- "${cur##*,}")
        compopt -o nospace 2>/dev/null
        return
        ;;
    --width | --height | --hmargin | --vmargin | --run | --gap | --bleed | --margins | \
        --spoilage | --makeready | --layout-cost)
        COMPREPLY=() # any text
        return
        ;;
    esac
    if [[ -n $words ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
        return
    fi

    if [[ $cur == -* || -z $cur ]]; then
        # Each option once; --format, --sheet, --sheets and --stock exclude each other, --batch
        # excludes --sheets, --svg, --cuts and --margins, --margins the two margins, --stock
        # --parent, and --gang (whose list gives the jobs) --batch, the options of one job and
        # --sheets.
        local option word given offered=()
        for option in --format --sheet --width --height --hmargin --vmargin --margins --run \
            --batch --delimiter --encoding --strict --json --plan --gap --bleed --grain --sheets \
            --svg --cuts --parent --spoilage --makeready --stock --impose --output --marks \
            --duplex --gang --layout-cost --help --version; do
            for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
                given=${word%%=*}
                [[ $given == "$option" ]] && continue 2
                case $option:$given in
                --format:--sheet | --format:--sheets | --sheet:--format | --sheet:--sheets | \
                    --sheets:--format | --sheets:--sheet | --sheets:--batch | --svg:--batch | \
                    --batch:--sheets | --batch:--svg | --stock:--format | --stock:--sheet | \
                    --stock:--sheets | --format:--stock | --sheet:--stock | --sheets:--stock | \
                    --stock:--parent | --parent:--stock | --margins:--hmargin | \
                    --margins:--vmargin | --hmargin:--margins | --vmargin:--margins | \
                    --margins:--batch | --batch:--margins | --cuts:--batch | --batch:--cuts | \
                    --batch:--gang | --gang:--batch | --width:--gang | --height:--gang | \
                    --run:--gang | --plan:--gang | --sheets:--gang | --gang:--width | \
                    --gang:--height | --gang:--run | --gang:--plan | --gang:--sheets)
                    continue 2
                    ;;
                esac
            done
            offered+=("$option")
        done
        mapfile -t COMPREPLY < <(compgen -W "${offered[*]}" -- "$cur")
    fi
} &&
    complete -F _vendaro_calc vendaro-calc
