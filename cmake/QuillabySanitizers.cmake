# The sanitizer build (QUILLABY_SANITIZE): AddressSanitizer and UndefinedBehaviorSanitizer over
# everything, stopping at the first report. float-cast-overflow is not part of "undefined" but is
# the undefined behaviour a non-finite or huge coordinate turns into on its way to a pixel.
if(QUILLABY_SANITIZE)
  set(quillaby_sanitizers address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=${quillaby_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${quillaby_sanitizers})
elseif(QUILLABY_TSAN)
  # ThreadSanitizer, for the suites whose code runs threads of its own: the decode pool, the photo
  # writer, the audio engine (SDL's audio thread). It cannot be combined with AddressSanitizer.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
