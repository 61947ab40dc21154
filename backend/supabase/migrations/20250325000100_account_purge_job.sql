-- Keeps the promise of a deletion request: 72 hours after it the account goes, with every row
-- that belongs to it and its photo files. A job runs every hour (pg_cron): it erases the
-- accounts past their deadline, then asks the storage API to remove every photo file whose
-- folder names no account, theirs and any that an earlier run could not remove. Files go
-- through the storage API (pg_net), since a row deleted by SQL leaves the file's bytes behind.
-- The API's address and the service key come from the Vault, where the operator puts them once
-- as "project_url" and "service_role_key" (backend/README.md).

-- A secret of the Vault; an error when the operator has not put it there.
create function private.vault_secret(p_name text) returns text
language plpgsql stable security definer
set search_path = ''
as $$
declare
  found text;
begin
  select decrypted_secret into found from vault.decrypted_secrets where name = p_name;
  if found is null then
    raise exception 'the vault holds no secret named %', p_name;
  end if;
  return found;
end
$$;

-- An object name as the path of an address carries it: every byte outside the unreserved
-- characters and "/" percent-encoded.
create function private.url_path(p_name text) returns text
language sql immutable
set search_path = ''
as $$
  select coalesce(string_agg(case when c.ch ~ '^[A-Za-z0-9._~/-]$' then c.ch
                                  else regexp_replace(upper(encode(convert_to(c.ch, 'UTF8'), 'hex')), '(..)', '%\1', 'g')
                             end, '' order by c.at), '')
  from regexp_split_to_table(p_name, '') with ordinality as c(ch, at)
$$;

-- Asks the storage API to remove every photo file whose folder names no account. Returns how
-- many removals were asked for; the secrets are needed only when there is one to ask for.
create function private.request_orphan_photo_removal() returns integer
language plpgsql security definer
set search_path = ''
as $$
declare
  base text;
  service_key text;
  asked integer := 0;
  orphan record;
begin
  for orphan in
    select o.name from storage.objects o
    where o.bucket_id = 'photos'
      and not exists (select 1 from auth.users u where u.id::text = (storage.foldername(o.name))[1])
    order by o.name
  loop
    if asked = 0 then
      base := rtrim(private.vault_secret('project_url'), '/');
      service_key := private.vault_secret('service_role_key');
    end if;
    perform net.http_delete(
      url := base || '/storage/v1/object/photos/' || private.url_path(orphan.name),
      headers := jsonb_build_object('apikey', service_key, 'Authorization', 'Bearer ' || service_key));
    asked := asked + 1;
  end loop;
  return asked;
end
$$;

-- One run of the job: {"erased": accounts erased, "files": removals asked for}.
create function private.run_account_purge() returns jsonb
language plpgsql security definer
set search_path = ''
as $$
declare
  erased integer;
begin
  erased := public.purge_expired_accounts();
  return jsonb_build_object('erased', erased, 'files', private.request_orphan_photo_removal());
end
$$;

revoke execute on function private.vault_secret(text) from public;
revoke execute on function private.request_orphan_photo_removal() from public;
revoke execute on function private.run_account_purge() from public;

-- Where the project has the two extensions (a hosted project does), the job is scheduled here;
-- a database without them (the local test backend) runs the same function on its own timer.
do $$
begin
  if exists (select from pg_available_extensions where name = 'pg_cron')
     and exists (select from pg_available_extensions where name = 'pg_net') then
    create extension if not exists pg_net;
    create extension if not exists pg_cron;
    perform cron.schedule('purge-expired-accounts', '7 * * * *', 'select private.run_account_purge()');
  end if;
end
$$;
