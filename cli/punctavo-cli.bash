# bash completion for punctavo-cli: option names, the installed face names after
# --font and -f, and the values the other options take (packings, formats,
# alignments, colours, encodings...), all as the tool itself lists them.

_punctavo_cli() {
    # shellcheck disable=SC2034 # words and cword are set for _init_completion
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        -f | --font)
            # Face names hold spaces and may hold any character: compare them as
            # plain strings with the typed prefix ($2 lacks the opening quote; a
            # backslash only quotes) and quote each for what was typed before it,
            # so that the name is inserted as it is and never run.
            local typed=${2//\\/} face heading=false
            COMPREPLY=()
            while IFS= read -r face; do
                # A blank line and a heading open the group of FIGlet and TOIlet fonts.
                if [[ -z $face ]]; then heading=true; continue; fi
                if $heading; then heading=false; continue; fi
                [[ $face == "$typed"* ]] || continue
                case $cur in
                    \'*) face=${face//\'/\'\\\'\'} ;;
                    \"*) face=$(sed 's/[\\$`"]/\\&/g' <<<"$face") ;;
                    *) printf -v face %q "$face" ;;
                esac
                # Readline closes an opened quote only after a match that does not end in it.
                if [[ $cur == [\'\"]* && $face == *"${cur:0:1}" ]]; then face+=${cur:0:1}; fi
                COMPREPLY+=("$face")
            done < <("$1" --list-fonts 2>/dev/null)
            return
            ;;
        --*)
            # An option that takes one of a list of values: the tool lists them,
            # one a line, anything said of a value after a tab.
            local values
            if values=$("$1" --list-values "${prev#--}" 2>/dev/null); then
                mapfile -t COMPREPLY < <(compgen -W "$(cut -f1 <<<"$values")" -- "$cur")
                return
            fi
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$("$1" --list-values options 2>/dev/null)" -- "$cur")
    fi
} &&
    complete -F _punctavo_cli punctavo-cli
