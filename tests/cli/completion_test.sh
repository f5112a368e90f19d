#!/usr/bin/env bash
# punctavo-cli's bash completion in a real interactive bash on a terminal: each
# case types a command line with Tab presses and Enter, and the command's
# arguments must come out exactly as listed. The faces come from a fixed list
# with spaces and shell syntax in their names; such a name must be inserted as
# it is and never run. Arguments: punctavo-cli, the completion file.
set -euo pipefail
cli=$(realpath "$1")
completion=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Keys typed (a tab is Tab) and the arguments the command then gets, each in <>.
cases=(
    $'punctavo-cli --fi\t'                             '<--fit>'
    $'punctavo-cli --enc\tcp\tX'                       '<--encoding><cp936><X>'
    $'punctavo-cli --font AR\\ PL\\ UMing\\ C\t'       '<--font><AR PL UMing CN>'
    $'punctavo-cli -f "AR PL UMing TW M\t'             '<-f><AR PL UMing TW MBE>'
    $'punctavo-cli --font \'Dej\t'                     '<--font><DejaVu Sans>'
    $'punctavo-cli --font=AR\t'                        '<--font=AR PL UMing >'
    $'punctavo-cli --font Odd\t'                       "<--font><Odd \$(touch $work/ran) \`x\` \"y\">"
    $'punctavo-cli --font "Odd\t'                      "<--font><Odd \$(touch $work/ran) \`x\` \"y\">"
    $'punctavo-cli --font \'Odd\t'                     "<--font><Odd \$(touch $work/ran) \`x\` \"y\">"
    $'punctavo-cli --font It\t'                        "<--font><It's>"
    $'punctavo-cli --font sla\t'                       '<--font><slant>'
    $'punctavo-cli --font FIG\tx\t'                    '<--font><FIGx>'
    $'punctavo-cli --font "It\t'                       "<--font><It's>"
    $'punctavo-cli --font \'It\t'                      "<--font><It's>"
    $'punctavo-cli --bold \t'                          '<--bold>'
    $'punctavo-cli --pixels\tbr\t'                     '<--pixels><braille>'
    $'punctavo-cli --color rebecca\t'                  '<--color><rebeccapurple>'
    $'punctavo-cli --background-c\tnavaj\t'            '<--background-color><navajowhite>'
    $'punctavo-cli --color-depth 25\t'                 '<--color-depth><256>'
    $'punctavo-cli --comment framed-\t'                '<--comment><framed-hash>'
    $'punctavo-cli --comment Lis\t'                    '<--comment><Lis>'
)

# punctavo-cli with the fixed faces, which writes its arguments down instead of drawing.
mkdir "$work/bin"
cat >"$work/bin/punctavo-cli" <<EOF
#!/usr/bin/env bash
case "\$1" in
    --list-fonts) printf '%s\n' 'AR PL UMing CN' 'AR PL UMing TW' 'AR PL UMing TW MBE' 'DejaVu Sans' \
        "Odd \\\$(touch $work/ran) \\\`x\\\` \\"y\\"" "It's" '' 'FIGlet and TOIlet fonts:' slant standard ;;
    --help | --list-values) exec "$cli" "\$@" ;;
    *) printf '<%s>' "\$@" >>"$work/arguments"; echo >>"$work/arguments" ;;
esac
EOF
chmod +x "$work/bin/punctavo-cli"
cat >"$work/bashrc" <<EOF
PS1='$ '
PATH="$work/bin:\$PATH"
source /usr/share/bash-completion/bash_completion
source "$completion"
EOF

typed="" expected=""
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    typed+="${cases[i]}"$'\n'
    expected+="${cases[i + 1]}"$'\n'
done
# script gives the shell a terminal; the keys reach it in order, so each Tab
# is completed before the next key is read.
printf '%sexit\n' "$typed" |
    timeout 60 script -qec "bash --noprofile --rcfile $work/bashrc -i" /dev/null >/dev/null || true

[ ! -e "$work/ran" ] || { echo "FAIL: a face name was run" >&2; exit 1; }
diff <(printf '%s' "$expected") "$work/arguments" || { echo "FAIL: completed arguments differ" >&2; exit 1; }
echo "PASS"
