/** @type {import('tailwindcss').Config} */
export default {
  content: ['./index.html', './{app,pages,simulation,planet,exhibition,toolbox,data,lib}/**/*.{ts,tsx}'],
  // The theme provider puts "light" or "dark" on <html>, so dark: variants follow it.
  darkMode: 'class',
  theme: {
    extend: {
      fontFamily: {
        sans: ['Inter', '"Microsoft YaHei"', '"PingFang SC"', '"Noto Sans CJK SC"', '"WenQuanYi Micro Hei"', 'system-ui', '-apple-system', 'sans-serif'],
      },
    },
  },
  plugins: [],
};
