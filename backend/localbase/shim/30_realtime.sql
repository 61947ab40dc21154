-- Supabase creates this publication empty; projects add the tables whose changes they stream.
do $$
begin
  if not exists (select from pg_publication where pubname = 'supabase_realtime') then
    create publication supabase_realtime;
  end if;
end
$$;
