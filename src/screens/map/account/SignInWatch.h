#pragma once

/// Follows a sign-in to its end: the answer and, after a success, the download of the user's picture.
class SignInWatch
{
public:
    SignInWatch() = default;
    SignInWatch(const SignInWatch&) = delete;
    SignInWatch& operator=(const SignInWatch&) = delete;
    ~SignInWatch() { stop(); }

    void start();
    void stop();
    bool getIsOver() const { return m_bIsLoginOver && m_bIsDownloadHeadOver; }

private:
    bool m_bIsLoginOver = false;
    bool m_bIsDownloadHeadOver = false;
};
