// Lets the one-file Linux program run on glibc 2.34. glibc 2.35 added new versions of hypot and
// hypotf, so a program linked on a newer system would ask for 2.35 only for them (Qt's painting
// calls them). The build links with --wrap=hypot,--wrap=hypotf: every call comes here and goes to
// the x86-64 versions every glibc has, which compute the same results.
extern "C" {

double folionix_hypot_any_glibc(double x, double y);
float folionix_hypotf_any_glibc(float x, float y);
__asm__(".symver folionix_hypot_any_glibc, hypot@GLIBC_2.2.5");
__asm__(".symver folionix_hypotf_any_glibc, hypotf@GLIBC_2.2.5");

double __wrap_hypot(double x, double y)
{
    return folionix_hypot_any_glibc(x, y);
}

float __wrap_hypotf(float x, float y)
{
    return folionix_hypotf_any_glibc(x, y);
}

} // extern "C"
