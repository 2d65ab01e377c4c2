# hollowlight_wayland_protocol(target xml): generates the client header and the private code of a
# Wayland protocol description with wayland-scanner into the build folder and adds them to the
# target. The header is `<name>-client-protocol.h`, where <name> is the XML file's name without
# its extension, and the target finds it by that name alone. Linux only.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)

function(hollowlight_wayland_protocol target xml)
    get_filename_component(name ${xml} NAME_WE)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
    set(header ${out_dir}/${name}-client-protocol.h)
    set(code ${out_dir}/${name}-protocol.c)
    file(MAKE_DIRECTORY ${out_dir})
    add_custom_command(
        OUTPUT ${header}
        COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header}
        DEPENDS ${xml}
        COMMENT "Generating the Wayland client header of ${name}"
        VERBATIM)
    add_custom_command(
        OUTPUT ${code}
        COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
        DEPENDS ${xml}
        COMMENT "Generating the Wayland protocol code of ${name}"
        VERBATIM)
    target_sources(${target} PRIVATE ${header} ${code})
    target_include_directories(${target} PRIVATE ${out_dir})
endfunction()
