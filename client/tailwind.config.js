/** @type {import('tailwindcss').Config} */
export default {
  content: ['./index.html', './{app,pages,simulation,planet,exhibition,toolbox,data,lib}/**/*.{ts,tsx}'],
  darkMode: 'class',
  theme: { extend: {} },
  plugins: [],
};
