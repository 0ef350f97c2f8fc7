// A platform that meets the form's seam but for the one member DRIFTED
// names, which is given a type of its own: built by the seam's check,
// which expects it refused with that member named (DRIFTED unset: accepted).
#include "ui/FormPlatform.h"

namespace drifted {

class FormClient { };

class TForm {
public:
#if DRIFTED_client
    const FormClient* client() const;
#else
    FormClient* client() const;
#endif
    void announce(std::string_view text);

protected:
#if DRIFTED_loadForm
    void loadForm(platform::Handlers handlers);
#else
    void loadForm(const platform::Handlers& handlers);
#endif
};

class TLabel {
public:
    void setCaption(std::string_view text);
#if DRIFTED_Caption
    const char* Caption() const;
#else
    std::string Caption() const;
#endif
};

class TEdit {
public:
#if DRIFTED_Text
    std::string_view Text() const;
#else
    std::string Text() const;
#endif
};

class TApplication {
public:
    static std::unique_ptr<TApplication> create(char* programName);
    int run(TForm& mainForm);
#if DRIFTED_showMessage
    void showMessage(std::string_view text, std::string_view caption) const;
#else
    void showMessage(std::string_view text, std::string_view caption);
#endif
#if DRIFTED_decimalSeparator
    calc::DecimalSeparator decimalSeparator();
#else
    calc::DecimalSeparator decimalSeparator() const;
#endif
};

} // namespace drifted

static_assert(ui::FormPlatform<drifted::TForm, drifted::FormClient, drifted::TLabel, drifted::TEdit,
    drifted::TApplication>);
