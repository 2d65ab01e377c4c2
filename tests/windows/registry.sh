# Reading and writing Wine's registry from the X side, in the prefix named by WINEPREFIX.

# registry_value KEY NAME: the value's data as `wine reg query` prints it, nothing when unset.
registry_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}

# set_registry_value KEY NAME TYPE DATA: sets the value, or deletes it when DATA is empty.
set_registry_value() {
    if [ -n "$4" ]; then
        wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1
    else
        wine reg delete "$1" /v "$2" /f >/dev/null 2>&1
    fi
}
