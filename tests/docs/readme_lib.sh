# Sourced by the README checks: what a Markdown file links to and shows, read the way a web
# renderer reads it. Fenced code blocks are left out, since brackets in a command are no link.
source "$(dirname "$0")/../checks.sh"

outside_code() {
    awk '/^ *```/ { fenced = !fenced; next } !fenced' "$1"
}

# Each link and image target, in order: inline ([text](target "title"), ![alt](target)),
# reference definitions ([name]: target) and HTML (src="target", href="target").
link_targets() {
    outside_code "$1" |
        grep -oE '\]\([^)[:space:]]+|^ *\[[^]]+\]: *[^[:space:]]+|(src|href)="[^"]*"' |
        sed -E 's/^\]\(//; s/^ *\[[^]]+\]: *//; s/^(src|href)="//; s/"$//'
}

# The targets that name a path in the repository: no scheme, no bare anchor, and without the
# anchor or query a relative path may carry.
relative_targets() {
    link_targets "$1" | grep -vE '^([a-zA-Z][a-zA-Z0-9+.-]*:|#|//)' | sed -E 's/[#?].*//' |
        grep -v '^$'
}

# The target of the first picture, Markdown or HTML.
first_image() {
    outside_code "$1" | grep -oE '!\[[^]]*\]\([^)[:space:]]+|<img [^>]*src="[^"]*"' |
        head -n 1 | sed -E 's/^!\[[^]]*\]\(//; s/.*src="//; s/"$//'
}
