# curvio_cal_templates: the CAL templates of the resource module as a generated header
# (cal_template_texts.h, array kCalTemplateTexts) for the code that runs without the resource
# module: the native tests, the core tests under Wine and curvio-cli.
set(cal_templates_rc ${CMAKE_SOURCE_DIR}/src/resources/cal_templates.rc)
set(cal_templates_ids ${CMAKE_SOURCE_DIR}/src/resources/resource_ids.h)
set(cal_templates_dir ${CMAKE_BINARY_DIR}/generated)
set(cal_templates_header ${cal_templates_dir}/cal_template_texts.h)
set(cal_templates_script ${CMAKE_SOURCE_DIR}/cmake/GenerateStringTableHeader.cmake)

add_custom_command(
  OUTPUT ${cal_templates_header}
  COMMAND ${CMAKE_COMMAND} -DRC_FILE=${cal_templates_rc} -DIDS_HEADER=${cal_templates_ids}
          -DOUT_FILE=${cal_templates_header}
          -DARRAY_NAME=kCalTemplateTexts -P ${cal_templates_script}
  DEPENDS ${cal_templates_rc} ${cal_templates_ids} ${cal_templates_script}
  COMMENT "Taking the CAL templates from cal_templates.rc"
  VERBATIM)
add_custom_target(cal_template_texts DEPENDS ${cal_templates_header})

add_library(curvio_cal_templates INTERFACE)
target_include_directories(curvio_cal_templates INTERFACE ${cal_templates_dir})
add_dependencies(curvio_cal_templates cal_template_texts)
