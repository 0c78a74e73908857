# Read by cpack for each generator: the component and the prefix it packs.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_VOREL_CONSTRUCTION};vorel;paquet;/")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_VOREL_CONSTRUCTION};vorel;portable;/")
endif()
