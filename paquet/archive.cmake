# The portable archive (cpack -G TGZ): one folder that runs where it is
# unpacked. Its own component, left out of a plain install.
set(portable COMPONENT portable EXCLUDE_FROM_ALL)
install(TARGETS vorel RUNTIME DESTINATION . ${portable})
install(FILES ${VOREL_MODELE} DESTINATION . ${portable})
install(FILES ${VOREL_ID_BUREAU}.desktop ${icones}/${VOREL_ID_BUREAU}.svg ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION . ${portable})
install(FILES ${icones}/${VOREL_ID_BUREAU}-256.png DESTINATION . RENAME ${VOREL_ID_BUREAU}.png ${portable})
