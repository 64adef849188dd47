# `cmake --install` gives both editions, which find their shared assets from wherever the prefix is put.
install(TARGETS whirrel tumbaloo RUNTIME DESTINATION bin)
install(DIRECTORY ${ASSET_DIR}/ DESTINATION ${INSTALLED_ASSET_DIR})
foreach(edition whirrel tumbaloo)
    install(FILES assets/desktop/${edition}.desktop DESTINATION share/applications)
    install(FILES ${ASSET_DIR}/icons/${edition}.png DESTINATION share/icons/hicolor/256x256/apps)
endforeach()

set(licences share/doc/whirrel)
install(FILES ${ASSET_DIR}/fonts/Orbitron-licence.txt DESTINATION ${licences})
install(FILES /usr/share/doc/fonts-wqy-microhei/copyright DESTINATION ${licences} RENAME WenQuanYi-licence.txt)
# Debian's notice refers to the Apache licence without quoting it.
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION ${licences})
