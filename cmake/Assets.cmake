# Lays assets/ out beside the programs: pictures are baked, sounds synthesised, and everything else is copied.
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)

set(baked_assets)
foreach(asset IN LISTS asset_files)
  set(source ${PROJECT_SOURCE_DIR}/assets/${asset})
  set(baked ${PROJECT_BINARY_DIR}/assets/${asset})
  set(tool)
  if(asset MATCHES "\\.svg$")
    cmake_path(REPLACE_EXTENSION baked png)
    set(command ${RSVG_CONVERT} ${source} --output ${baked})
  elseif(asset MATCHES "\\.sound$")
    cmake_path(REPLACE_EXTENSION baked wav)
    set(tool tumblo-synth)
    set(command tumblo-synth ${source} ${baked})
  else()
    set(command cp ${source} ${baked})
  endif()
  add_custom_command(OUTPUT ${baked} COMMAND ${command} DEPENDS ${source} ${tool} COMMENT "Baking ${asset}" VERBATIM)
  list(APPEND baked_assets ${baked})
endforeach()

# The fonts come from the system's packages.
foreach(font IN ITEMS Quicksand-Bold.ttf DroidSansFallbackFull.ttf DejaVuSans-Bold.ttf)
  string(MAKE_C_IDENTIFIER FONT_${font} found)
  find_file(${found} ${font} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/quicksand truetype/droid truetype/dejavu TTF REQUIRED)
  set(baked ${PROJECT_BINARY_DIR}/assets/Fonts/${font})
  add_custom_command(OUTPUT ${baked} COMMAND cp ${${found}} ${baked} DEPENDS ${${found}} COMMENT "Copying ${font}" VERBATIM)
  list(APPEND baked_assets ${baked})
endforeach()

add_custom_target(assets ALL DEPENDS ${baked_assets})
