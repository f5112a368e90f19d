/* A C program that draws a banner with the installed library. */
#include <stdio.h>
#include <string.h>

#include <punctavo/punctavo.h>

int main(void) {
    punctavo_context *context = NULL;
    char *error = NULL;
    if (punctavo_context_open(&context, &error) != PUNCTAVO_OK) {
        fprintf(stderr, "%s\n", error);
        punctavo_string_free(error);
        return 1;
    }
    punctavo_options options;
    punctavo_options_init(&options);
    options.pixels = "full";
    char *art = NULL;
    size_t length = 0;
    const punctavo_status status = punctavo_draw_banner(context, "Hi", strlen("Hi"), &options, &art, &length, &error);
    punctavo_context_close(context);
    if (status != PUNCTAVO_OK) {
        fprintf(stderr, "%s\n", error);
        punctavo_string_free(error);
        return 1;
    }
    fwrite(art, 1, length, stdout);
    punctavo_string_free(art);
    return 0;
}
