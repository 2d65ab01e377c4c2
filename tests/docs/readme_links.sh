# Every relative link and image path of the README names a file or folder that git tracks: a
# picture left out of a commit looks fine in the working tree and broken on the web. The fixture
# holds one link of each form, so that a form the reader misses cannot pass unchecked.
set -uo pipefail
top=$1
source "$(dirname "$0")/readme_lib.sh"

expected_fixture_targets="pictures/inline.png
docs/titled.md
notes.md
pictures/html.png
pages/html.html
reference/target.txt"
actual=$(relative_targets "$(dirname "$0")/data/links.md")
[ "$actual" = "$expected_fixture_targets" ] ||
    fail "the fixture's relative targets are read as: $(tr "\n" " " <<<"$actual")"

targets=$(relative_targets "$top/README.md")
[ -n "$targets" ] || fail "README.md has no relative link or picture at all"
while read -r target; do
    [ -z "$target" ] && continue
    git -C "$top" ls-files --error-unmatch -- "$target" >/dev/null 2>&1 ||
        fail "README.md names $target, which git does not track"
done <<<"$targets"
finish
