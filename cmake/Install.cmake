# What `cmake --install` puts in place. The game looks for its assets in ../share/quibbel.

install(TARGETS quibbel quibbel-server DESTINATION bin)
install(DIRECTORY ${QUIBBEL_ASSET_DIR} DESTINATION share PATTERN .built EXCLUDE)
install(FILES assets/quibbel.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quibbel.svg)
install(PROGRAMS tools/with_local_server.sh DESTINATION bin RENAME quibbel-with-server)
