# What `cmake --install` puts in place: the program, and on Linux its launcher entry, its icon
# (scalable and in PNG sizes drawn at build time) and its AppStream metainfo.
include(GNUInstallDirs)
install(TARGETS topwork RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    set(TOPWORK_APP_ID app.topwork.TopWork)
    set(TOPWORK_ICON_SIZES 16 24 32 48 64 128 256 512)
    set(_icons_dir ${CMAKE_BINARY_DIR}/icons)
    set(_pngs)
    foreach(size IN LISTS TOPWORK_ICON_SIZES)
        list(APPEND _pngs ${_icons_dir}/${size}x${size}/${TOPWORK_APP_ID}.png)
    endforeach()
    add_custom_command(OUTPUT ${_pngs}
        COMMAND topwork_iconrender ${_icons_dir} ${TOPWORK_ICON_SIZES}
        DEPENDS topwork_iconrender
        COMMENT "Drawing the application icon")
    add_custom_target(topwork_icons ALL DEPENDS ${_pngs})

    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TOPWORK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TOPWORK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TOPWORK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size IN LISTS TOPWORK_ICON_SIZES)
        install(FILES ${_icons_dir}/${size}x${size}/${TOPWORK_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()
