# bash completion for punctavo-cli: option names, the installed face names after
# --font and -f, and the names the other options take (packings, formats,
# alignments, colours, encodings).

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
            local typed=${2//\\/} face
            COMPREPLY=()
            while IFS= read -r face; do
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
        --pixels)
            mapfile -t COMPREPLY < <(compgen -W 'full half quadrant braille' -- "$cur")
            return
            ;;
        --format)
            mapfile -t COMPREPLY < <(compgen -W 'text ansi html svg' -- "$cur")
            return
            ;;
        --align)
            mapfile -t COMPREPLY < <(compgen -W 'left center centre right' -- "$cur")
            return
            ;;
        --color)
            mapfile -t COMPREPLY < <(compgen -W 'rainbow black white gray red orange yellow green lime cyan blue
                magenta purple pink' -- "$cur")
            return
            ;;
        --encoding)
            mapfile -t COMPREPLY < <(compgen -W 'utf-8 cp936' -- "$cur")
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        # The long option names as the help lists them: an option's line starts
        # "  -r, --rows" or "      --bold", a wrapped help line further in.
        local options
        options=$("$1" --help 2>/dev/null | sed -n 's/^  \(-[a-z], \|    \)\(--[a-z-]*\).*/\2/p')
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    fi
} &&
    complete -F _punctavo_cli punctavo-cli
