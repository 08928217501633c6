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
        [[ $prev != --* || $prev == --json || $prev == --help || $prev == --version ]]; then
        prev=
    fi

    case $prev in
    --format)
        mapfile -t COMPREPLY < <(compgen -W 'A3 A4' -- "$cur")
        return
        ;;
    --sheet)
        # Sheets of the digital presses, then the two formats standing upright.
        mapfile -t COMPREPLY < <(compgen -W '320x450 330x487 297x420 210x297' -- "$cur")
        return
        ;;
    --batch)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
        compopt -o filenames 2>/dev/null
        return
        ;;
    --width | --height | --hmargin | --vmargin | --run)
        COMPREPLY=() # any text
        return
        ;;
    esac

    if [[ $cur == -* || -z $cur ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--format --sheet --width --height --hmargin
            --vmargin --run --batch --json --help --version' -- "$cur")
    fi
} &&
    complete -F _vendaro_calc vendaro-calc
