# The XScreenSaver settings description the package installs: it validates against the format
# XScreenSaver documents (xscreensaver-settings.xsd, written from that documentation) and
# says what XScreenSaver needs to start this saver. The schema itself is checked both ways:
# it accepts every description the installed XScreenSaver ships, and refuses faulty ones.
source "$(dirname "$0")/deb_lib.sh"

schema="$(dirname "$0")/xscreensaver-settings.xsd"
xml="$root/usr/share/xscreensaver/config/hollowlight.xml"

validate() { xmllint --noout --schema "$schema" "$@" 2>&1; }

output=$(validate "$xml") || fail "the installed description does not validate: $output"

query() { xmllint --xpath "$1" "$xml" 2>/dev/null; }
[ "$(query 'string(/screensaver/@name)')" = hollowlight ] || fail "name is not the program's name"
[ "$(query 'string(/screensaver/@_label)')" = Hollowlight ] || fail "_label is not Hollowlight"
[ "$(query 'string(/screensaver/@gl)')" = yes ] || fail "gl is not yes: XScreenSaver would give it a visual without OpenGL"
[ "$(query 'count(/screensaver/command)')" = 1 ] || fail "not exactly one command"
[ "$(query 'string(/screensaver/command/@arg)')" = --root ] || fail "the command is not --root"
# The two controls of nearly every OpenGL display mode. The slider's default is the program's,
# so that the dialog adds nothing to the command line until the user changes something.
[ "$(query 'string(/screensaver/boolean[@arg-set="--fps"]/@_label)')" = "Show frame rate" ] ||
    fail "no \"Show frame rate\" checkbox that adds --fps"
delay='/screensaver/number[@arg="--delay %"]'
[ "$(query "concat($delay/@type, ' ', $delay/@low, ' ', $delay/@high, ' ', $delay/@default, ' ', $delay/@convert)")" = "slider 0 100000 0 invert" ] ||
    fail "no inverted \"Frame rate\" slider over --delay from 0 to 100000 with the default 0"
[ "$(query "string($delay/@_label)")" = "Frame rate" ] || fail "the slider is not labelled \"Frame rate\""
[ "$(query 'count(/screensaver/_description)')" = 1 ] || fail "not exactly one _description"
[ "$(query 'string-length(normalize-space(/screensaver/_description))')" -ge 80 ] ||
    fail "the description is too short to describe the scene"

shipped=(/usr/share/xscreensaver/config/*.xml)
if [ -e "${shipped[0]}" ]; then
    output=$(validate "${shipped[@]}") || fail "the schema refuses XScreenSaver's own descriptions:
$(grep -v validates <<<"$output")"
else
    echo "XScreenSaver's descriptions are not installed: the schema is not checked against them"
fi

# Each faulty description, and the fault it has.
faulty=(
    'no name|<screensaver _label="X"><_description>A scene.</_description></screensaver>'
    'an unknown element|<screensaver name="x" _label="X"><colour/></screensaver>'
    'a command without arg|<screensaver name="x" _label="X"><command/></screensaver>'
    'gl neither yes nor no|<screensaver name="x" _label="X" gl="true"/>'
    'an empty description|<screensaver name="x" _label="X"><_description>  </_description></screensaver>'
    'markup in the description|<screensaver name="x" _label="X"><_description>A <b>bold</b> scene.</_description></screensaver>'
    'a slider of unknown type|<screensaver name="x" _label="X"><number type="dial" arg="-s %" low="1" high="2" default="1"/></screensaver>'
    'not well-formed|<screensaver name="x" _label="X"><command arg="-root"></screensaver>'
)
for case in "${faulty[@]}"; do
    printf '%s' "${case#*|}" >"$scratch/faulty.xml"
    validate "$scratch/faulty.xml" >/dev/null && fail "the schema accepts a description with ${case%%|*}"
done
finish
